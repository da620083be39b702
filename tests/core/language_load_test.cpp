/*
 * Runs LoadLanguageFile on a language.txt placed in a fresh temporary folder and checks when it
 * reports the file as found and what it changes. A regular file counts as found, also when it is
 * empty or reached through a symbolic link. A missing name, a directory, a FIFO or a device counts
 * as missing. In that case the message table, the unit messages and the form hook are all left
 * untouched.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "language_test_support.h"

namespace {

namespace fs = std::filesystem;

class LanguageLoad : public testing::Test {
 protected:
  // The folder carries the test's name so that tests share no files, and it is emptied first in
  // case an earlier run left it behind. Filling every message with "before" shows which entries a
  // load overwrote.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("language_load_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    messages_.fill("before");
  }
  void TearDown() override { fs::remove_all(folder_); }

  bool Load() {
    // The hook only counts the form entries it is handed, so a test can see whether any reached
    // the forms.
    return LoadLanguageFile(folder_, messages_, unitMessages_,
                            [this](LanguageSection, std::size_t, const std::string&) { ++formEntries_; });
  }

  fs::path folder_;
  MessageTable messages_;
  UnitMessages unitMessages_;
  int formEntries_ = 0;
};

TEST_F(LanguageLoad, ReadsLanguageTxtFromTheFolder) {
  // The file holds one form entry, then a separator line and one message. With the framing < >
  // dropped, message 0 becomes "no port", and every other message, msgConfigImageBad among them,
  // keeps "before".
  std::ofstream(folder_ / "language.txt", std::ios::binary)
      << "header\r\n1\r\n<title>\r\n[messages]\r\n1\r\n<no port>\r\n";
  EXPECT_TRUE(Load());
  EXPECT_EQ(messages_[msgComPortReopenFailed], "no port");
  EXPECT_EQ(messages_[msgConfigImageBad], "before");
  EXPECT_EQ(formEntries_, 1);
}

TEST_F(LanguageLoad, EmptyFileIsFoundAndChangesNothing) {
  std::ofstream(folder_ / "language.txt", std::ios::binary);
  EXPECT_TRUE(Load());
  EXPECT_EQ(messages_[msgComPortReopenFailed], "before");
}

TEST_F(LanguageLoad, MissingOrUnreadableFileIsReportedAndChangesNothing) {
  EXPECT_FALSE(Load());
  fs::create_directory(folder_ / "language.txt");  // opens, but cannot be read
  EXPECT_FALSE(Load());
  EXPECT_EQ(messages_[msgComPortReopenFailed], "before");
  EXPECT_EQ(unitMessages_, UnitMessages{});
  EXPECT_EQ(formEntries_, 0);
}

// A pipe or a device under the name must neither hold up the start (a pipe
// blocks the opening, /dev/zero never ends) nor count as a language file.
TEST_F(LanguageLoad, PipeOrDeviceCountsAsMissing) {
  const fs::path name = folder_ / "language.txt";
  for (const char* what : {"fifo", "/dev/zero", "/dev/urandom", "/dev/null"}) {
    SCOPED_TRACE(what);
    fs::remove(name);
    if (std::string(what) == "fifo")
      ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
    else
      fs::create_symlink(what, name);
    // Loading runs on its own thread with a time limit, so an open that blocks on the pipe shows
    // up as a failure instead of hanging the run.
    auto loading = std::async(std::launch::async, [this] { return Load(); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Let a reader stuck in opening the pipe go, so that the test can end.
      const int writer = open(name.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
      ADD_FAILURE() << "loading did not return";
    }
    EXPECT_FALSE(loading.get());
    EXPECT_EQ(messages_[msgComPortReopenFailed], "before");
    EXPECT_EQ(formEntries_, 0);
  }
}

TEST_F(LanguageLoad, LinkToALanguageFileIsFollowed) {
  // Section 1 has count 0, so "-" is read as the separator and the single message follows; the
  // bytes come from the link's target.
  std::ofstream(folder_ / "english.txt", std::ios::binary) << "header\r\n0\r\n-\r\n1\r\n<no port>\r\n";
  fs::create_symlink(folder_ / "english.txt", folder_ / "language.txt");
  EXPECT_TRUE(Load());
  EXPECT_EQ(messages_[msgComPortReopenFailed], "no port");
}

TEST(LanguageMissingText, IsTheToolsOwnMessage) {
  EXPECT_STREQ(kLanguageFileMissingText, "language.txt not found !!!");
}

}  // namespace

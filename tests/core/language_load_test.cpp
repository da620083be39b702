#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "language_test_support.h"

namespace {

namespace fs = std::filesystem;

class LanguageLoad : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("language_load_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    messages_.fill("before");
  }
  void TearDown() override { fs::remove_all(folder_); }

  bool Load() {
    return LoadLanguageFile(folder_, messages_, unitMessages_,
                            [this](LanguageSection, std::size_t, const std::string&) { ++formEntries_; });
  }

  fs::path folder_;
  MessageTable messages_;
  UnitMessages unitMessages_;
  int formEntries_ = 0;
};

TEST_F(LanguageLoad, ReadsLanguageTxtFromTheFolder) {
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

TEST(LanguageMissingText, IsTheToolsOwnMessage) {
  EXPECT_STREQ(kLanguageFileMissingText, "language.txt not found !!!");
}

}  // namespace

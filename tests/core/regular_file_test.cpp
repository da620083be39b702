#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "files/regular_file.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsWholeOrTellsThatItIsLonger) {
  TempDir dir;
  dir.Write("ten", "0123456789");
  fs::create_symlink(dir / "ten", dir / "link");
  const struct {
    const char* name;
    size_t limit;
    std::string expected;
  } cases[] = {
      {"ten", 100, "0123456789"},
      {"ten", 10, "0123456789"},
      {"ten", 4, "01234"},  // limit + 1 bytes: longer than asked for
      {"link", 100, "0123456789"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
    std::string bytes = "earlier";
    ASSERT_TRUE(ReadRegularFile(dir / c.name, c.limit, bytes));
    EXPECT_EQ(bytes, c.expected);
  }
}

// Each of these would have hung or run away a reader that only looked at the
// name: a pipe blocks the opening, /dev/zero and /dev/urandom never end.
TEST(RegularFile, AnythingElseCannotBeOpenedAndChangesNothing) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir / "fifo", dir / "link to fifo");
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink("/dev/urandom", dir / "urandom");
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  fs::create_directory(dir / "folder");
  for (const char* name : {"fifo", "link to fifo", "zero", "urandom", "dangling", "folder", "missing", ""}) {
    SCOPED_TRACE(name);
    std::string bytes = "earlier";
    auto reading = std::async(std::launch::async, [&] {
      return ReadRegularFile(*name ? dir / name : fs::path(), 1 << 20, bytes);
    });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Let a reader stuck in opening the pipe go, so that the test can end.
      const int writer = open((dir / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
      ADD_FAILURE() << "reading did not return";
    }
    EXPECT_FALSE(reading.get());
    EXPECT_EQ(bytes, "earlier");
  }
}

}  // namespace

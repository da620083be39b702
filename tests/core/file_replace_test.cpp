#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "files/file_replace.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A pair saved over an old pair, with one file-system step made to fail: the
// folder must hold either the whole new pair or the whole old one, and
// nothing else.
enum class Step { Write, Rename };

struct Failure {
  const char* what;
  Step step;
  std::string intoName;  // the step fails when the name it writes is this one
  bool noHardLinks;      // a file system without them (a memory stick's)
  bool onlyOverOldFiles; // the step is taken only to keep a file that was there
};

struct FileReplace : ::testing::Test {
  TempDir dir;
  std::vector<std::string> log;

  FileSteps StepsFailing(const Failure& f) {
    const FileSteps real = RealFileSteps();
    auto fails = [f](Step step, const fs::path& into) {
      return step == f.step && into.filename().string().find(f.intoName) != std::string::npos;
    };
    return FileSteps{
        [=](const fs::path& path, std::string_view bytes) {
          return !fails(Step::Write, path) && real.write(path, bytes);
        },
        [=](const fs::path& existing, const fs::path& name) {
          return !f.noHardLinks && real.link(existing, name);
        },
        [=](const fs::path& from, const fs::path& to) { return !fails(Step::Rename, to) && real.rename(from, to); },
    };
  }

  bool SavePair(const FileSteps& steps) {
    const FileToWrite files[] = {{dir / "a.qvx", "new config"}, {dir / "a.bin", "new image"}};
    return ReplaceFiles(files, steps);
  }

  std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      files[entry.path().filename()] = dir.Read(entry.path().filename());
    return files;
  }
};

const std::map<std::string, std::string> kOldPair{{"a.bin", "old image"}, {"a.qvx", "old config"}};
const std::map<std::string, std::string> kNewPair{{"a.bin", "new image"}, {"a.qvx", "new config"}};

const Failure kFailures[] = {
    {"the configuration's temporary cannot be written", Step::Write, ".a.qvx.tmp", false, false},
    {"the image's temporary cannot be written", Step::Write, ".a.bin.tmp", false, false},
    {"the configuration cannot take its name", Step::Rename, "a.qvx", false, false},
    {"the image cannot take its name", Step::Rename, "a.bin", false, false},
    {"no hard links, the image cannot take its name", Step::Rename, "a.bin", true, false},
    {"no hard links, and the old image cannot be moved aside", Step::Rename, ".a.bin.old", true, true},
};

TEST_F(FileReplace, AFailedStepLeavesTheOldPairWhole) {
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.what);
    dir.Write("a.qvx", "old config");
    dir.Write("a.bin", "old image");
    EXPECT_FALSE(SavePair(StepsFailing(f)));
    EXPECT_EQ(Folder(), kOldPair);
  }
}

TEST_F(FileReplace, AFailedStepWithoutAnOldPairLeavesNothing) {
  for (const Failure& f : kFailures) {
    if (f.onlyOverOldFiles) continue;
    SCOPED_TRACE(f.what);
    EXPECT_FALSE(SavePair(StepsFailing(f)));
    EXPECT_TRUE(Folder().empty());
  }
}

TEST_F(FileReplace, WithOrWithoutHardLinksTheNewPairReplacesTheOld) {
  for (bool noHardLinks : {false, true}) {
    SCOPED_TRACE(noHardLinks ? "no hard links" : "hard links");
    dir.Write("a.qvx", "old config");
    dir.Write("a.bin", "old image");
    EXPECT_TRUE(SavePair(StepsFailing({"", Step::Write, "never", noHardLinks, false})));
    EXPECT_EQ(Folder(), kNewPair);
  }
}

// A folder standing under the image's name makes the save fail for real,
// without any stand-in step; the folder is left where it is.
TEST_F(FileReplace, AFolderUnderTheImageNameKeepsTheOldConfiguration) {
  dir.Write("a.qvx", "old config");
  fs::create_directory(dir / "a.bin");
  EXPECT_FALSE(SavePair(RealFileSteps()));
  EXPECT_EQ(dir.Read("a.qvx"), "old config");
  EXPECT_TRUE(fs::is_directory(dir / "a.bin"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// Files that stand under the hidden names a save uses beside its targets
// (left by a save that was cut off, or put there by anyone) are not the
// save's own: it neither writes through them, nor replaces, nor removes them.
TEST_F(FileReplace, FilesUnderTheHiddenNamesAreLeftAlone) {
  dir.Write("a.qvx", "old config");
  dir.Write("a.bin", "old image");
  dir.Write("elsewhere", "another file");
  std::vector<fs::path> hidden;
  const FileSteps real = RealFileSteps();
  FileSteps recording = real;
  recording.write = [&](const fs::path& path, std::string_view bytes) {
    hidden.push_back(path);
    return real.write(path, bytes);
  };
  recording.link = [&](const fs::path& existing, const fs::path& name) {
    hidden.push_back(name);
    return real.link(existing, name);
  };
  ASSERT_TRUE(SavePair(recording));
  ASSERT_EQ(hidden.size(), 4u);

  // The names carry a running number after the last "-": lay files and
  // links under the next ones that a save could take.
  std::map<std::string, std::string> expected = kNewPair;
  expected["elsewhere"] = "another file";
  for (const fs::path& used : hidden) {
    const std::string name = used.filename();
    const size_t dash = name.rfind('-');
    const int number = std::stoi(name.substr(dash + 1));
    for (int n = number + 1; n <= number + 20; ++n) {
      const std::string next = name.substr(0, dash + 1) + std::to_string(n);
      if (n % 2 == 0) {
        dir.Write(next, "left " + next);
        expected[next] = "left " + next;
      } else {
        fs::create_symlink(dir / "elsewhere", dir / next);
        expected[next] = "another file";
      }
    }
  }
  ASSERT_TRUE(SavePair(RealFileSteps()));
  EXPECT_EQ(Folder(), expected);
  for (const auto& [name, bytes] : expected) {
    if (bytes == "another file" && name != "elsewhere") {
      EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
  }
}

// A file that appears under a temporary's name just before the save writes
// it makes that save fail; it is not written through, nor removed.
TEST_F(FileReplace, AFileAppearingUnderATemporaryNameFailsTheSave) {
  dir.Write("a.qvx", "old config");
  dir.Write("a.bin", "old image");
  dir.Write("elsewhere", "another file");
  const FileSteps real = RealFileSteps();
  FileSteps racing = real;
  fs::path planted;
  racing.write = [&](const fs::path& path, std::string_view bytes) {
    if (path.filename().string().starts_with(".a.bin")) {
      planted = path;
      fs::create_symlink(dir / "elsewhere", path);
    }
    return real.write(path, bytes);
  };
  EXPECT_FALSE(SavePair(racing));
  std::map<std::string, std::string> expected = kOldPair;
  expected["elsewhere"] = "another file";
  expected[planted.filename()] = "another file";
  EXPECT_EQ(Folder(), expected);
  EXPECT_TRUE(fs::is_symlink(planted));
}

TEST_F(FileReplace, TheSameNameTwiceWritesNothing) {
  const FileToWrite files[] = {{dir / "a.bin", "config"}, {dir / "a.bin", "image"}};
  EXPECT_FALSE(ReplaceFiles(files));
  EXPECT_TRUE(Folder().empty());
}

TEST_F(FileReplace, MessageNamesEveryFile) {
  const FileToWrite one[] = {{dir / "a.qvx", ""}};
  const FileToWrite two[] = {{dir / "a.qvx", ""}, {dir / "a.bin", ""}};
  EXPECT_EQ(SaveFailedMessage(one), "The file a.qvx could not be saved.");
  EXPECT_EQ(SaveFailedMessage(two), "The files a.qvx and a.bin could not be saved.");
}

}  // namespace

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>

#include "files/file_replace.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A pair saved over an old pair, with one file-system step made to fail: the
// folder must hold either the whole new pair or the whole old one, and
// nothing else.
enum class Step { Write, Copy, WriteInto, WriteIntoPartly, Rename, Remove };

struct Failure {
  const char* what;
  Step step;
  std::string intoName;  // the step fails on this name, or on hidden names that begin so
  bool noHardLinks;      // a file system without them (a memory stick's)
  bool onlyOverOldFiles; // the step is taken only to keep a file that was there
  bool noOwners;         // the old owner and group cannot be given to a new file
};

struct FileReplace : ::testing::Test {
  TempDir dir;

  FileSteps StepsFailing(const Failure& f) {
    const FileSteps real = RealFileSteps();
    // Only the first such step fails: putting back uses the same steps.
    auto failed = std::make_shared<bool>(false);
    auto fails = [f, failed](Step step, const fs::path& into) {
      const std::string name = into.filename();
      const bool hidden = f.intoName.starts_with(".");
      if (*failed || step != f.step || !(hidden ? name.starts_with(f.intoName) : name == f.intoName)) return false;
      return *failed = true;
    };
    return FileSteps{
        [=](const fs::path& path, std::string_view bytes) {
          return !fails(Step::Write, path) && real.write(path, bytes);
        },
        [=](const fs::path& path, uid_t owner, gid_t group) { return !f.noOwners && real.own(path, owner, group); },
        [=](const fs::path& existing, const fs::path& name) {
          return !f.noHardLinks && real.link(existing, name);
        },
        [=](const fs::path& existing, const fs::path& name) {
          return !fails(Step::Copy, name) && real.copy(existing, name);
        },
        // A write into a file can fail before it changes the file, or after
        // it changed a part.
        [=](const fs::path& from, const fs::path& into) {
          if (fails(Step::WriteInto, into)) return false;
          if (!fails(Step::WriteIntoPartly, into)) return real.writeInto(from, into);
          real.writeInto(from, into);
          fs::resize_file(into, fs::file_size(into) / 2);
          return false;
        },
        [=](const fs::path& from, const fs::path& to) { return !fails(Step::Rename, to) && real.rename(from, to); },
        [=](const fs::path& path) { return !fails(Step::Remove, path) && real.remove(path); },
    };
  }

  // As StepsFailing, and what would put the earlier files back fails too:
  // renaming a kept file to its name, writing one into it, and removing a
  // file that is new.
  FileSteps StepsFailingAndNotPuttingBack(const Failure& f) {
    FileSteps steps = StepsFailing(f);
    const auto kept = [](const fs::path& path) { return path.filename().string().find(".old") != std::string::npos; };
    const auto hidden = [](const fs::path& path) { return path.filename().string().starts_with("."); };
    steps.rename = [=, rename = steps.rename](const fs::path& from, const fs::path& to) {
      return !(kept(from) && !hidden(to)) && rename(from, to);
    };
    steps.writeInto = [=, writeInto = steps.writeInto](const fs::path& from, const fs::path& into) {
      return !(kept(from) && !hidden(into)) && writeInto(from, into);
    };
    steps.remove = [=, remove = steps.remove](const fs::path& path) { return hidden(path) && remove(path); };
    return steps;
  }

  // The pair a save writes, under `folder` of the test's own.
  ReplaceResult SavePair(const FileSteps& steps, const std::string& folder = "") {
    const FileToWrite files[] = {{dir.path() / folder / "a.qvx", "new config"},
                                 {dir.path() / folder / "a.bin", "new image"}};
    return ReplaceFiles(files, steps);
  }

  std::map<std::string, std::string> Folder(const std::string& folder = "") {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path() / folder))
      if (!entry.is_directory()) files[entry.path().filename()] = dir.Read((fs::path(folder) / entry.path().filename()).string());
    return files;
  }

  // "shared/a.qvx" and "shared/a.bin" hold the old pair; "work" links to them
  // the way a user shares files: one link relative, one absolute.
  void LinkOldPair() {
    fs::create_directories(dir / "shared");
    fs::create_directories(dir / "work");
    dir.Write("shared/a.qvx", "old config");
    dir.Write("shared/a.bin", "old image");
    fs::create_symlink("../shared/a.qvx", dir / "work" / "a.qvx");
    fs::create_symlink(dir / "shared" / "a.bin", dir / "work" / "a.bin");
  }
  void ExpectLinksUnchanged() {
    EXPECT_EQ(fs::read_symlink(dir / "work" / "a.qvx"), "../shared/a.qvx");
    EXPECT_EQ(fs::read_symlink(dir / "work" / "a.bin"), dir / "shared" / "a.bin");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), 2);
  }

  struct stat Info(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat((dir / name).c_str(), &info), 0) << name;
    return info;
  }

  // The full path of the one file in the test's folder whose name begins so.
  std::string OnlyFileStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(fs::canonical(entry.path()));
    EXPECT_EQ(found.size(), 1u) << prefix;
    return found.empty() ? std::string{} : found[0];
  }
};

const std::map<std::string, std::string> kOldPair{{"a.bin", "old image"}, {"a.qvx", "old config"}};
const std::map<std::string, std::string> kNewPair{{"a.bin", "new image"}, {"a.qvx", "new config"}};

const Failure kFailures[] = {
    {"the configuration's temporary cannot be written", Step::Write, ".a.qvx.tmp", false, false, false},
    {"the image's temporary cannot be written", Step::Write, ".a.bin.tmp", false, false, false},
    {"the configuration cannot take its name", Step::Rename, "a.qvx", false, false, false},
    {"the image cannot take its name", Step::Rename, "a.bin", false, false, false},
    {"no hard links, the image cannot take its name", Step::Rename, "a.bin", true, false, false},
    {"no hard links, and the old image cannot be moved aside", Step::Rename, ".a.bin.old", true, true, false},
    {"written into, the old configuration cannot be copied", Step::Copy, ".a.qvx.old", false, true, true},
    {"written into, the old image cannot be copied", Step::Copy, ".a.bin.old", false, true, true},
    {"written into, the image cannot be written", Step::WriteInto, "a.bin", false, true, true},
    {"written into, the configuration is written in part", Step::WriteIntoPartly, "a.qvx", false, true, true},
    {"written into, the image is written in part", Step::WriteIntoPartly, "a.bin", false, true, true},
};

// The old files are put back as the same files, and the message says no more
// than that the pair was not saved.
TEST_F(FileReplace, AFailedStepLeavesTheOldPairWhole) {
  const FileToWrite named[] = {{dir / "a.qvx", ""}, {dir / "a.bin", ""}};
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.what);
    dir.Write("a.qvx", "old config");
    dir.Write("a.bin", "old image");
    const ino_t qvx = Info("a.qvx").st_ino, bin = Info("a.bin").st_ino;
    const ReplaceResult result = SavePair(StepsFailing(f));
    EXPECT_FALSE(result.replaced);
    EXPECT_EQ(SaveFailedMessage(named, result), "The files a.qvx and a.bin could not be saved.");
    EXPECT_EQ(Folder(), kOldPair);
    EXPECT_EQ(Info("a.qvx").st_ino, qvx);
    EXPECT_EQ(Info("a.bin").st_ino, bin);
  }
}

TEST_F(FileReplace, AFailedStepThroughLinksLeavesTheOldPairAndTheLinksWhole) {
  LinkOldPair();
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.what);
    const ReplaceResult result = SavePair(StepsFailing(f), "work");
    EXPECT_FALSE(result.replaced);
    EXPECT_TRUE(result.stranded.empty());
    EXPECT_EQ(Folder("shared"), kOldPair);
    ExpectLinksUnchanged();
  }
}

TEST_F(FileReplace, AFailedStepWithoutAnOldPairLeavesNothing) {
  for (const Failure& f : kFailures) {
    if (f.onlyOverOldFiles) continue;
    SCOPED_TRACE(f.what);
    EXPECT_FALSE(SavePair(StepsFailing(f)).replaced);
    EXPECT_TRUE(Folder().empty());
  }
}

TEST_F(FileReplace, WithOrWithoutHardLinksTheNewPairReplacesTheOld) {
  for (bool noHardLinks : {false, true}) {
    SCOPED_TRACE(noHardLinks ? "no hard links" : "hard links");
    dir.Write("a.qvx", "old config");
    dir.Write("a.bin", "old image");
    EXPECT_TRUE(SavePair(StepsFailing({"", Step::Write, "never", noHardLinks, false, false})).replaced);
    EXPECT_EQ(Folder(), kNewPair);
  }
}

// A link is saved through, to the file at the end of its chain, which a
// link whose target does not exist yet creates; the links stay as they are
// and the temporaries go beside the files replaced.
TEST_F(FileReplace, TheNewPairReplacesTheFilesTheLinksNameAndTheLinksStay) {
  LinkOldPair();
  ASSERT_TRUE(SavePair(RealFileSteps(), "work").replaced);
  EXPECT_EQ(Folder("shared"), kNewPair);
  ExpectLinksUnchanged();

  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name in "work", what it links to
    std::string file;                                        // the file written, under the test's folder
  } cases[] = {
      {"a chain of links", {{"c.qvx", "chain"}, {"chain", "../shared/c.qvx"}}, "shared/c.qvx"},
      {"a link whose target does not exist yet", {{"d.qvx", "../shared/d.qvx"}}, "shared/d.qvx"},
      {"a link through a linked folder", {{"e.qvx", "sharedlink/e.qvx"}, {"sharedlink", "../shared"}},
       "shared/e.qvx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, to] : c.links) fs::create_symlink(to, dir / "work" / name);
    if (c.file != "shared/d.qvx") dir.Write(c.file, "old");
    const FileToWrite files[] = {{dir / "work" / c.links[0].first, "new"}};
    ASSERT_TRUE(ReplaceFiles(files).replaced);
    EXPECT_EQ(dir.Read(c.file), "new");
    for (const auto& [name, to] : c.links) EXPECT_EQ(fs::read_symlink(dir / "work" / name), to);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 5);
}

TEST_F(FileReplace, ALinkThatLoopsWritesNothing) {
  fs::create_symlink("b.qvx", dir / "a.qvx");
  fs::create_symlink("a.qvx", dir / "b.qvx");
  const FileToWrite files[] = {{dir / "a.qvx", "new"}};
  EXPECT_FALSE(ReplaceFiles(files).replaced);
  EXPECT_EQ(fs::read_symlink(dir / "a.qvx"), "b.qvx");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// When the earlier contents cannot be put back either, the pair no longer
// belongs together: the message says what each name now holds and where
// the earlier file is kept, and that file is not removed.
TEST_F(FileReplace, APutBackThatFailsTooIsToldFileByFile) {
  const struct {
    const char* what;
    Failure failure;
    bool oldPair;
    std::map<std::string, std::string> named;  // what the two names hold afterwards
    std::vector<std::pair<std::string, std::string>> kept;  // hidden name's start, its contents
    std::string message;  // "{a.qvx}" and "{a.bin}" stand for the full path a file is kept under
  } cases[] = {
      {"the image cannot take its name", {"", Step::Rename, "a.bin", false, false, false}, true,
       {{"a.qvx", "new config"}, {"a.bin", "old image"}}, {{".a.qvx.old", "old config"}},
       "The files a.qvx and a.bin could not be saved. a.qvx now holds the new contents; its earlier contents "
       "are kept as {a.qvx}. a.bin is as it was before."},
      {"no hard links, the image cannot take its name", {"", Step::Rename, "a.bin", true, false, false}, true,
       {{"a.qvx", "new config"}}, {{".a.qvx.old", "old config"}, {".a.bin.old", "old image"}},
       "The files a.qvx and a.bin could not be saved. a.qvx now holds the new contents; its earlier contents "
       "are kept as {a.qvx}. a.bin is missing; its earlier contents are kept as {a.bin}."},
      {"no old pair, the image cannot take its name", {"", Step::Rename, "a.bin", false, false, false}, false,
       {{"a.qvx", "new config"}}, {},
       "The files a.qvx and a.bin could not be saved. a.qvx now holds the new contents; there was no such file "
       "before. a.bin is as it was before."},
      // Each copy holds what its file held before it was written into.
      {"written into, the image is written in part", {"", Step::WriteIntoPartly, "a.bin", false, true, true}, true,
       {{"a.qvx", "new config"}, {"a.bin", "new "}}, {{".a.qvx.old", "old config"}, {".a.bin.old", "old image"}},
       "The files a.qvx and a.bin could not be saved. a.qvx now holds the new contents; its earlier contents are "
       "kept as {a.qvx}. a.bin may be only partly written; its earlier contents are kept as {a.bin}."},
      // A file the saver may not write into is not changed by the attempt.
      {"written into, the configuration cannot be written", {"", Step::WriteInto, "a.qvx", false, true, true}, true,
       {{"a.qvx", "old config"}, {"a.bin", "old image"}}, {}, "The files a.qvx and a.bin could not be saved."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    if (c.oldPair) {
      dir.Write("a.qvx", "old config");
      dir.Write("a.bin", "old image");
    }
    const FileToWrite files[] = {{dir / "a.qvx", "new config"}, {dir / "a.bin", "new image"}};
    const ReplaceResult result = ReplaceFiles(files, StepsFailingAndNotPuttingBack(c.failure));
    EXPECT_FALSE(result.replaced);
    std::map<std::string, std::string> expected = c.named;
    std::string message = c.message;
    for (const auto& [start, contents] : c.kept) {
      const std::string path = OnlyFileStartingWith(start);
      expected[fs::path(path).filename()] = contents;
      const std::string mark = "{" + start.substr(1, 5) + "}";
      message.replace(message.find(mark), mark.size(), path);
    }
    EXPECT_EQ(Folder(), expected);
    EXPECT_EQ(SaveFailedMessage(files, result), message);
  }
}

// A pair of another user, shared through a group, saved by root, who can give
// the new files that owner and group, or by a member of the group, who can
// give them the group but not the owner (the system lets a user give away no
// file): each file keeps its owner, group and mode, and only the files
// written into stay the same files.
TEST_F(FileReplace, ASharedPairKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the old pair to another user";
  constexpr uid_t kOwner = 65534;
  constexpr gid_t kGroup = 100;
  FileSteps groupMember = RealFileSteps();
  groupMember.own = [real = groupMember.own](const fs::path& path, uid_t owner, gid_t group) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && owner == info.st_uid && real(path, owner, group);
  };
  const struct {
    const char* what;
    FileSteps steps;
    const char* folder;  // the folder saved into: "work" holds links to the pair in "shared"
    bool writtenInto;
  } cases[] = {
      {"root", RealFileSteps(), "shared", false},
      {"root, through links", RealFileSteps(), "work", false},
      {"a member of the group", groupMember, "shared", true},
      {"a member of the group, through links", groupMember, "work", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    LinkOldPair();
    std::map<std::string, ino_t> old;
    for (const char* name : {"shared/a.qvx", "shared/a.bin"}) {
      ASSERT_EQ(::chown((dir / name).c_str(), kOwner, kGroup), 0);
      fs::permissions(dir / name, static_cast<fs::perms>(0664));
      old[name] = Info(name).st_ino;
    }
    ASSERT_TRUE(SavePair(c.steps, c.folder).replaced);
    EXPECT_EQ(Folder("shared"), kNewPair);
    ExpectLinksUnchanged();
    for (const auto& [name, inode] : old) {
      SCOPED_TRACE(name);
      const struct stat info = Info(name);
      EXPECT_EQ(info.st_uid, kOwner);
      EXPECT_EQ(info.st_gid, kGroup);
      EXPECT_EQ(info.st_mode & 07777, 0664u);
      EXPECT_EQ(info.st_ino == inode, c.writtenInto);
    }
  }
}

// Where neither an owner nor a group can be given, each file is written
// into and stays the same file, with its owner, group and mode.
TEST_F(FileReplace, WhereNoOwnerCanBeGivenThePairIsWrittenInto) {
  dir.Write("a.qvx", "old config");
  dir.Write("a.bin", "old image");
  fs::permissions(dir / "a.qvx", static_cast<fs::perms>(0604));
  fs::permissions(dir / "a.bin", static_cast<fs::perms>(0640));
  const struct stat qvx = Info("a.qvx"), bin = Info("a.bin");
  ASSERT_TRUE(SavePair(StepsFailing({"", Step::Write, "never", false, false, true})).replaced);
  EXPECT_EQ(Folder(), kNewPair);
  for (const auto& [name, before] : {std::pair{"a.qvx", qvx}, std::pair{"a.bin", bin}}) {
    SCOPED_TRACE(name);
    const struct stat after = Info(name);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
}

// A folder standing under the image's name makes the save fail for real,
// without any stand-in step; the folder is left where it is.
TEST_F(FileReplace, AFolderUnderTheImageNameKeepsTheOldConfiguration) {
  dir.Write("a.qvx", "old config");
  fs::create_directory(dir / "a.bin");
  EXPECT_FALSE(SavePair(RealFileSteps()).replaced);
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
  ASSERT_TRUE(SavePair(recording).replaced);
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
  ASSERT_TRUE(SavePair(RealFileSteps()).replaced);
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
  EXPECT_FALSE(SavePair(racing).replaced);
  std::map<std::string, std::string> expected = kOldPair;
  expected["elsewhere"] = "another file";
  expected[planted.filename()] = "another file";
  EXPECT_EQ(Folder(), expected);
  EXPECT_TRUE(fs::is_symlink(planted));
}

TEST_F(FileReplace, TwoNamesOfOneFileWriteNothing) {
  dir.Write("a.bin", "old");
  fs::create_symlink("a.bin", dir / "link.bin");
  fs::create_symlink(dir / "link.bin", dir / "link2.bin");
  fs::create_directory(dir / "sub");
  const std::pair<std::string, std::string> cases[] = {
      {"a.bin", "a.bin"}, {"link.bin", "a.bin"}, {"link.bin", "link2.bin"}, {"sub/../a.bin", "link2.bin"}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(first + " and " + second);
    const FileToWrite files[] = {{dir / first, "config"}, {dir / second, "image"}};
    EXPECT_FALSE(ReplaceFiles(files).replaced);
    EXPECT_EQ(dir.Read("a.bin"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
  }
}

TEST_F(FileReplace, MessageNamesEveryFile) {
  const FileToWrite one[] = {{dir / "a.qvx", ""}};
  const FileToWrite two[] = {{dir / "a.qvx", ""}, {dir / "a.bin", ""}};
  EXPECT_EQ(SaveFailedMessage(one, {}), "The file a.qvx could not be saved.");
  EXPECT_EQ(SaveFailedMessage(two, {}), "The files a.qvx and a.bin could not be saved.");
}

}  // namespace

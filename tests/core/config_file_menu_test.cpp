#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "config_lines.h"
#include "files/config_file.h"
#include "files/config_menu.h"
#include "model/setup_state.h"
#include "temp_dir.h"

namespace {

using namespace config_lines;
namespace fs = std::filesystem;

struct MenuFixture : ::testing::Test {
  SetupState s;
  TempDir dir;
  std::vector<std::string> messages;
  std::optional<std::string> answer;  // what the file dialogs return
  // Each entry is "save" or "open" followed by the filter and the folder the dialog was given, in
  // call order, so a test can check both which dialogs opened and where.
  std::vector<std::string> dialogCalls;

  void SetUp() override {
    s.StartDirectory = "/start";
    s.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    s.ui.saveFile = [this](const std::string& filter, const std::string& folder, const std::string&) {
      dialogCalls.push_back("save " + filter + " " + folder);
      return answer;
    };
    s.ui.openFile = [this](const std::string& filter, const std::string& folder) {
      dialogCalls.push_back("open " + filter + " " + folder);
      return answer;
    };
  }
  // Sets the answer before clicking, so the save dialog that Speichernunter1Click opens returns
  // the chosen path.
  void SaveAs(const fs::path& chosen) {
    answer = chosen.string();
    Speichernunter1Click(s);
  }
  std::string FirstLine(const std::string& name) {
    const std::string bytes = dir.Read(name);
    return bytes.substr(0, bytes.find('\n'));
  }
  // Sorted, because directory_iterator yields entries in no fixed order. Only the top folder is
  // listed, so a subfolder appears as one name and any temporary file left behind shows up here.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// An empty answer stands for a cancelled dialog. Both dialogs must still have opened in
// StartDirectory with the qvx filter, and nothing may be written.
TEST_F(MenuFixture, DialogsOpenInTheStartFolderWithTheirFilter) {
  answer.reset();
  Speichernunter1Click(s);
  oeffnen1Click(s);
  EXPECT_EQ(dialogCalls, (std::vector<std::string>{"save QVX-Datei (*.qvx) /start", "open QVX-Datei (*.qvx) /start"}));
  EXPECT_TRUE(Files().empty());
}

// A cancelled save still copies the editor's fields of the current data set (2) into column 2 of
// the set arrays, and cell tags into cellField column 2. Field 16's row goes to column 0 instead,
// while the date cell's tag is not copied to column 0.
TEST_F(MenuFixture, CancelledSaveStillStoresTheEditedDataSet) {
  s.currentDataSet = 2;
  s.Config.fieldLength[3] = 9;
  s.Config.fieldDescription[3] = "neu";
  s.Config.fieldRow[16] = 4;
  s.cellPanels[10].tag = 17;
  answer.reset();
  Speichernunter1Click(s);
  EXPECT_EQ(s.Config.setFieldLength[3][2], 9);
  EXPECT_EQ(s.Config.setFieldDescription[3][2], "neu");
  EXPECT_EQ(s.Config.setFieldRow[16][0], 4);
  EXPECT_EQ(s.Config.cellField[10][2], 17);
  EXPECT_EQ(s.Config.cellField[10][0], 0);  // date cells are not shared by a save
}

// Two saves in a row: "B" has no extension and gets .qvx. Each configuration names its own image,
// which holds DeviceImage (byte 100 is 0x42) at 16512 bytes. binName and ConfigFileName stay
// unchanged; only DerivedBinName follows the last save.
TEST_F(MenuFixture, AfterAReadBackEverySaveWritesItsOwnImage) {
  s.Speichernunter1Tag = 1;
  s.CursorState.imageLoaded = 1;
  s.DeviceImage[100] = 0x42;
  s.Config.binName = "default.bin";
  s.ConfigFileName = "unit.qvx";
  SaveAs(dir / "A.qvx");
  SaveAs(dir / "B");
  EXPECT_EQ(Files(), (std::vector<std::string>{"A.bin", "A.qvx", "B.bin", "B.qvx"}));
  EXPECT_EQ(FirstLine("A.qvx"), "A.bin");
  EXPECT_EQ(FirstLine("B.qvx"), "B.bin");
  EXPECT_EQ(dir.Read("B.bin").size(), 16512u);
  EXPECT_EQ(dir.Read("A.bin")[100], 0x42);
  EXPECT_EQ(s.Config.binName, "default.bin");
  EXPECT_EQ(s.ConfigFileName, "unit.qvx");
  EXPECT_EQ(s.DerivedBinName, "B.bin");
  EXPECT_EQ(s.Speichernunter1Tag, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MenuFixture, AfterOpeningSavesShareTheImage) {
  std::vector<std::string> lines = DefaultLines();
  dir.Write("default.qvx", Join(lines));
  s.Speichernunter1Tag = 1;
  answer = (dir / "default.qvx").string();
  oeffnen1Click(s);
  EXPECT_EQ(s.Speichernunter1Tag, 0);
  EXPECT_EQ(s.ConfigFileName, "default.qvx");
  SaveAs(dir / "Kasse.txt");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Kasse.txt", "default.qvx"}));
  EXPECT_EQ(FirstLine("Kasse.txt"), "default.bin");
  EXPECT_EQ(s.DerivedBinName, "Kasse.bin");
}

TEST_F(MenuFixture, ImageNamedInLineOneIsFoundBesideTheFile) {
  fs::create_directory(dir / "sub");
  std::string image(16512, '\0');
  image[0x1B31] = 1;
  std::ofstream(dir / "sub" / "unit.bin", std::ios::binary) << image;
  std::vector<std::string> lines = DefaultLines();
  lines[0] = "unit.bin";
  std::ofstream(dir / "sub" / "k.qvx", std::ios::binary) << Join(lines);
  answer = (dir / "sub" / "k.qvx").string();
  oeffnen1Click(s);
  EXPECT_EQ(s.CursorState.imageLoaded, 1);
  EXPECT_EQ(s.currentDataSet, 1);
  EXPECT_EQ(s.ConfigFileName, "k.qvx");
}

// Covers both a path that does not exist and a path that is a folder. ConfigFileName keeps its
// initial "default.bin", no member is read and no message is shown.
TEST_F(MenuFixture, FileThatCannotBeOpenedChangesNothing) {
  s.Config.holdTimeData = 8;
  for (const fs::path& name : {dir / "missing.qvx", dir.path()}) {
    answer = name.string();
    oeffnen1Click(s);
    EXPECT_EQ(s.ConfigFileName, "default.bin");
    EXPECT_EQ(s.Config.holdTimeData, 8);
    EXPECT_TRUE(messages.empty());
  }
}

// Switches the process working directory for one test. The destructor restores it even when an
// ASSERT leaves the test early, so later tests are not affected.
struct WorkingDirectory {
  explicit WorkingDirectory(const fs::path& to) : before(fs::current_path()) { fs::current_path(to); }
  ~WorkingDirectory() { fs::current_path(before); }
  fs::path before;
};

TEST_F(MenuFixture, SilentStartUpLoad) {
  std::vector<std::string> lines = DefaultLines();
  lines[0] = "unit.bin";
  lines[122] = "7";  // line 123
  dir.Write("default.qvx", Join(lines));
  dir.Write("unit.bin", std::string(16512, '\0'));
  WorkingDirectory cwd(dir.path());
  s.SilentLoadFlag = 1;
  oeffnen1Click(s);
  EXPECT_TRUE(dialogCalls.empty());
  EXPECT_EQ(s.SilentLoadFlag, 0);
  EXPECT_EQ(s.ConfigFileName, "default.qvx");
  EXPECT_EQ(s.Config.holdTimeData, 7);
  EXPECT_EQ(s.CursorState.imageLoaded, 1);
}

// A silent load that finds no default.qvx still clears the flag, but changes no member of the
// configuration and shows no message.
TEST_F(MenuFixture, SilentStartUpWithoutDefaultFileKeepsTheDefaults) {
  WorkingDirectory cwd(dir.path());
  s.SilentLoadFlag = 1;
  const jix before = s.Config;
  oeffnen1Click(s);
  EXPECT_TRUE(dialogCalls.empty());
  EXPECT_EQ(s.SilentLoadFlag, 0);
  EXPECT_EQ(s.ConfigFileName, "default.bin");
  EXPECT_EQ(s.Config, before);
  EXPECT_TRUE(messages.empty());
}

// Neither file can be created in a missing folder. One message names both files (the chosen name
// with .qvx added, and the image name derived from it), and nothing appears in the folder.
TEST_F(MenuFixture, SaveIntoAMissingFolderIsReported) {
  s.Speichernunter1Tag = 1;
  s.CursorState.imageLoaded = 1;
  SaveAs(dir / "gone" / "Kasse");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Kasse.qvx"), std::string::npos);
  EXPECT_NE(messages[0].find("Kasse.bin"), std::string::npos);
  EXPECT_TRUE(Files().empty());
}

// A full disk, imitated by a file size limit: the pair that was there stays
// whole and no temporary file is left, whether the disk fills up on the
// configuration file or only on the larger image file after it.
TEST_F(MenuFixture, FailedWriteKeepsTheGoodPair) {
  // Both limits stay under the 16512-byte image, so the image write always hits the limit. The
  // 1000-byte limit is meant to stop the configuration file itself, while configSize + 100 lets
  // the configuration through and stops only the image.
  s.Speichernunter1Tag = 1;
  s.CursorState.imageLoaded = 1;
  const rlim_t configSize = FormatConfigFile(s).size();
  for (rlim_t limit : {rlim_t{1000}, configSize + 100}) {
    SCOPED_TRACE(limit);
    ASSERT_LT(limit, 16512u);
    messages.clear();
    dir.Write("Kasse.qvx", "good");
    dir.Write("Kasse.bin", "good image");
    // By default SIGXFSZ would end the process when a write passes the limit. Ignoring it makes
    // the write fail with an error instead, which the handler can report.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveAs(dir / "Kasse.qvx");
    // The limit and the signal handler are restored before any further file writes, including the
    // dir.Write calls of the next loop pass.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(messages, std::vector<std::string>{"The files Kasse.qvx and Kasse.bin could not be saved."});
    EXPECT_EQ(dir.Read("Kasse.qvx"), "good");
    EXPECT_EQ(dir.Read("Kasse.bin"), "good image");
    // Exactly the two old files remain, so nothing temporary was left behind by either failure.
    EXPECT_EQ(Files(), (std::vector<std::string>{"Kasse.bin", "Kasse.qvx"}));
  }
}

// "Kasse.bin" chosen after a read-back derives Kasse.bin for the image as
// well: the image would replace the configuration just written.
TEST_F(MenuFixture, ANameThatIsAlsoTheImageNameIsRefused) {
  // The existing image is the file that would be overwritten. It must keep its bytes, and no .qvx
  // file may appear.
  dir.Write("Kasse.bin", "good image");
  s.Speichernunter1Tag = 1;
  s.CursorState.imageLoaded = 1;
  SaveAs(dir / "Kasse.bin");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Kasse.bin"), std::string::npos);
  EXPECT_EQ(Files(), std::vector<std::string>{"Kasse.bin"});
  EXPECT_EQ(dir.Read("Kasse.bin"), "good image");
}

// After opening, line 1 names the image file that came with the file: a
// save under that very name would put the configuration in its place.
TEST_F(MenuFixture, ANameThatIsTheOpenedImageIsRefused) {
  std::vector<std::string> lines = DefaultLines();
  lines[0] = "unit.bin";
  dir.Write("default.qvx", Join(lines));
  const std::string image(16512, '\x11');
  dir.Write("unit.bin", image);
  ASSERT_TRUE(OpenConfigFile(s, (dir / "default.qvx").string()));
  // Names that stand for the same file through links count as that name.
  fs::create_symlink("unit.bin", dir / "alias.qvx");
  fs::create_symlink(dir / "alias.qvx", dir / "alias2.qvx");
  // The same target is spelled four ways: plainly, through ".", through a relative link, and
  // through a link to that link. Every spelling is refused with a message naming unit.bin, and the
  // image bytes stay unchanged.
  for (const fs::path& chosen : {dir / "unit.bin", dir / "." / "unit.bin", dir / "alias.qvx", dir / "alias2.qvx"}) {
    SCOPED_TRACE(chosen);
    messages.clear();
    SaveAs(chosen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("unit.bin"), std::string::npos);
    EXPECT_EQ(dir.Read("unit.bin"), image);
  }
  messages.clear();
  // A name that does not lead to the image is accepted. Since the image came from opening, no new
  // image is written, and the alias links survive untouched.
  SaveAs(dir / "other.qvx");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FirstLine("other.qvx"), "unit.bin");
  EXPECT_EQ(Files(), (std::vector<std::string>{"alias.qvx", "alias2.qvx", "default.qvx", "other.qvx", "unit.bin"}));
  EXPECT_TRUE(fs::is_symlink(dir / "alias.qvx"));
}

// Configurations kept in one shared folder and linked into the folders that
// use them: a save goes into the shared files, and the links stay links, so
// that every configuration that links to them sees the save.
TEST_F(MenuFixture, SavingOverLinksWritesTheFilesTheyLinkTo) {
  // The configuration link is relative and the image link is absolute, so both kinds of link must
  // be followed when writing.
  fs::create_directories(dir / "shared");
  fs::create_directories(dir / "work");
  dir.Write("shared/Kasse.qvx", "old");
  dir.Write("shared/Kasse.bin", "old");
  fs::create_symlink("../shared/Kasse.qvx", dir / "work" / "Kasse.qvx");
  fs::create_symlink(dir / "shared" / "Kasse.bin", dir / "work" / "Kasse.bin");
  s.Speichernunter1Tag = 1;
  s.CursorState.imageLoaded = 1;
  s.DeviceImage.fill(0x42);
  SaveAs(dir / "work" / "Kasse");
  EXPECT_TRUE(messages.empty());
  // Only the first 16384 bytes of the image are compared with DeviceImage. Each folder still
  // holding exactly two entries shows that nothing was replaced beside the links and no temporary
  // file remains.
  EXPECT_EQ(dir.Read("shared/Kasse.qvx"), FormatConfigFile(s));
  EXPECT_EQ(dir.Read("shared/Kasse.bin").substr(0, 16384), std::string(16384, '\x42'));
  EXPECT_EQ(fs::read_symlink(dir / "work" / "Kasse.qvx"), "../shared/Kasse.qvx");
  EXPECT_EQ(fs::read_symlink(dir / "work" / "Kasse.bin"), dir / "shared" / "Kasse.bin");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 2);
}

// Mode 0640 is not the default, so a file recreated from scratch would be caught. Both the mode
// and the new contents are checked after the replace.
TEST_F(MenuFixture, ReplacingKeepsThePermissionsOfTheFileReplaced) {
  dir.Write("Kasse.qvx", "old");
  fs::permissions(dir / "Kasse.qvx", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveAs(dir / "Kasse.qvx");
  EXPECT_EQ(fs::status(dir / "Kasse.qvx").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(dir.Read("Kasse.qvx"), FormatConfigFile(s));
}

}  // namespace

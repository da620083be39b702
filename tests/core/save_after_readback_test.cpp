#include <gtest/gtest.h>

#include "device_fake_unit.h"
#include "files/config_menu.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace devtest {
namespace {

// What "Speichern unter..." writes after a read-back, by whether an image
// was loaded before it and whether the read-back came to its end. An image
// file is written only from an image that came whole from the unit or from
// an image file; the zeros of an image never loaded must not become one.
struct SaveAfterReadBack : ::testing::Test {
  LinkRig rig;
  ScriptedUnit unit;
  TempDir dir;

  SaveAfterReadBack() {
    unit.Attach(rig.port);
    for (size_t i = 0; i < unit.image.size(); ++i) unit.image[i] = static_cast<uint8_t>(0x30 + i % 7);
    rig.state.ui.saveFile = [this](const std::string&, const std::string&, const std::string&) {
      return std::optional<std::string>((dir / "Kasse.qvx").string());
    };
  }

  void LoadImageFile() {
    dir.Write("earlier.bin", std::string(16512, '\x5A'));
    rig.state.Config.binName = "earlier.bin";
    ASSERT_EQ(ReadImageFile(rig.state, dir.path()), ImageFileResult::Loaded);
  }

  void ReadBack(bool completes) {
    unit.silent = !completes;
    rig.link->Einlesen1Click();
    unit.Flush(rig);
    if (!completes) rig.time.advance(2000);
    ASSERT_EQ(rig.state.Speichernunter1Tag, 1);
  }

  std::string FirstLine() const {
    const std::string bytes = dir.Read("Kasse.qvx");
    return bytes.substr(0, bytes.find('\n'));
  }
};

struct SaveCase {
  bool imageFileFirst;
  bool readBackCompletes;
  bool imageWritten;
  char firstImageByte;  // of Kasse.bin when it is written
};

struct SaveAfterReadBackCases : SaveAfterReadBack, ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAfterReadBackCases, ImageFileOnlyFromAWholeImage) {
  const SaveCase& c = GetParam();
  if (c.imageFileFirst) LoadImageFile();
  const std::string binNameBefore = rig.state.Config.binName;
  ReadBack(c.readBackCompletes);

  Speichernunter1Click(rig.state);

  ASSERT_TRUE(std::filesystem::exists(dir / "Kasse.qvx"));
  EXPECT_EQ(std::filesystem::exists(dir / "Kasse.bin"), c.imageWritten);
  if (c.imageWritten) {
    EXPECT_EQ(FirstLine(), "Kasse.bin");
    const std::string image = dir.Read("Kasse.bin");
    ASSERT_EQ(image.size(), 16512u);
    EXPECT_EQ(image[0], c.firstImageByte);
  } else {
    EXPECT_EQ(FirstLine(), binNameBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(ByImageAndEnd, SaveAfterReadBackCases,
                         ::testing::Values(SaveCase{false, false, false, 0}, SaveCase{false, true, true, 0x30},
                                           SaveCase{true, false, true, 0x5A}, SaveCase{true, true, true, 0x30}));

// The road the fault took: no default.qvx at start, a read-back that times
// out, a save, and programming from what was saved. Nothing may reach the
// unit's memory.
TEST_F(SaveAfterReadBack, TimedOutReadBackOnAFreshStartCannotProgramZeros) {
  ReadBack(false);
  Speichernunter1Click(rig.state);
  EXPECT_FALSE(std::filesystem::exists(dir / "Kasse.bin"));
  EXPECT_EQ(FirstLine(), "default.bin");

  unit.silent = false;
  unit.received.clear();
  rig.messages.clear();
  rig.link->tt1Click();
  unit.Flush(rig);
  EXPECT_TRUE(unit.received.empty());
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgNoImage)});
}

}  // namespace
}  // namespace devtest

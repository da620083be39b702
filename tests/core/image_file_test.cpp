/*
 * Tests reading and writing the unit's image file, which is a 16384-byte device image followed by
 * a 128-byte settings block. Reading decodes config, labels and visibility flags from the image. A
 * wrong-sized file resets the buffers and reports an error, and an unopenable file changes
 * nothing. Writing and then reading back must reproduce both buffers.
 */
#include <gtest/gtest.h>

#include "files/image_file.h"
#include "model/setup_state.h"
#include "temp_dir.h"

namespace {

struct ImageFileFixture : ::testing::Test {
  SetupState s;
  TempDir dir;
  std::vector<std::string> messages;

  void SetUp() override {
    s.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    s.MessageTable[msgConfigImageBad] = "image bad";
  }

  // An image whose bytes are written out by their file offsets: the device
  // image from 0, the settings block from 16384.
  static std::string Image() {
    // 16512 is 16384 device bytes plus the 128-byte settings block, the only size the reader
    // accepts.
    std::string bytes(16512, '\0');
    bytes[0x0000] = 0x11;
    bytes[0x3FFF] = 0x22;
    bytes[0x1B30] = 0;  // data set 1 not offered
    bytes[0x1B31] = 1;  // data set 2 offered
    bytes[0x1B38] = char(150);
    bytes[0x1B39] = char(255);
    bytes[0x1B3A] = char(255);
    bytes[0x1B3B] = char(255);
    bytes[0x1B3C] = 0;
    bytes[0x3E1F] = 1;
    // Sets byte 3 of each of 16 eight-byte entries in four 0x100-byte blocks to 0xFF; the next
    // line clears it again for the first entry of the second block.
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < 16; ++f) bytes[0x1C52 + 0x100 * d + 8 * f + 3] = char(0xFF);
    bytes[0x1D52 + 3] = 0;  // data set 2, line 1: enabled "Daten"
    bytes[0x1D52 + 0] = 7;
    bytes[16384 + 0x42] = 1;  // handshake
    bytes[16384 + 0x46] = 10;  // baud byte out of range
    bytes[16384 + 0x43] = 5;  // hold time
    bytes[16384 + 0x7F] = 0x33;
    return bytes;
  }
};

TEST_F(ImageFileFixture, LoadsExactSizeAndDecodes) {
  dir.Write("unit.bin", Image());
  s.Config.binName = "unit.bin";
  // The image's baud byte is 10, which is out of range, so this preset 6 is expected to survive
  // the load.
  s.Config.baudIndex = 6;
  s.posExtendedButtonEnabled = false;
  EXPECT_EQ(ReadImageFile(s, dir.path()), ImageFileResult::Loaded);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s.CursorState.imageLoaded, 1);
  EXPECT_EQ(s.DeviceImage[0], 0x11);
  EXPECT_EQ(s.DeviceImage[0x3FFF], 0x22);
  EXPECT_EQ(s.SettingsBlock[0x7F], 0x33);
  EXPECT_EQ(s.Config.handshakeIndex, 1);
  EXPECT_EQ(s.Config.baudIndex, 6);
  EXPECT_EQ(s.Config.holdTimeData, 5);
  EXPECT_EQ(s.labels.Label19, "RTS/CTS");
  // Expected 1 matches data set 2, the only set marked as offered, and its first entry supplies
  // the field length 7.
  EXPECT_EQ(s.currentDataSet, 1);
  EXPECT_EQ(s.Config.fieldLength[0], 7);
  EXPECT_EQ(s.Config.netMask, (Arr<int32_t, 4>{255, 255, 255, 0}));
  EXPECT_TRUE(s.netMaskRowVisible);
  EXPECT_TRUE(s.posExtendedButtonEnabled);
}

// A good image is loaded before each bad one so the test shows a rejection actively resets state:
// device bytes to 0xFF, settings to 0, flags off, one message; handshakeIndex stays 0 even though
// the image holds 1.
TEST_F(ImageFileFixture, WrongSizeIsRejectedAndCannotBeProgrammed) {
  for (size_t size : {size_t{16511}, size_t{16513}, size_t{0}, size_t{100}}) {
    dir.Write("good.bin", Image());
    s.Config.binName = "good.bin";
    ASSERT_EQ(ReadImageFile(s, dir.path()), ImageFileResult::Loaded);
    ASSERT_EQ(s.CursorState.imageLoaded, 1);

    std::string bytes = Image();
    bytes.resize(size, '\x01');
    dir.Write("bad.bin", bytes);
    s.Config.binName = "bad.bin";
    s.Config.handshakeIndex = 0;
    messages.clear();
    EXPECT_EQ(ReadImageFile(s, dir.path()), ImageFileResult::WrongSize) << size;
    EXPECT_EQ(messages, std::vector<std::string>{"image bad"});
    EXPECT_EQ(s.CursorState.imageLoaded, 0);
    for (uint8_t byte : s.DeviceImage) ASSERT_EQ(byte, 0xFF);
    for (uint8_t byte : s.SettingsBlock) ASSERT_EQ(byte, 0);
    EXPECT_EQ(s.Config.handshakeIndex, 0);
    EXPECT_FALSE(s.posExtendedButtonEnabled);
    EXPECT_FALSE(s.netMaskRowVisible);
  }
}

// A missing file, an empty name and a directory all return NotOpened without a message or any
// change to the buffers or flags.
TEST_F(ImageFileFixture, FileThatCannotBeOpenedChangesNothing) {
  std::filesystem::create_directory(dir / "folder.bin");
  for (const char* name : {"missing.bin", "", "folder.bin"}) {
    s.Config.binName = name;
    s.DeviceImage[5] = 0x5A;
    s.CursorState.imageLoaded = 1;
    s.netMaskRowVisible = true;
    EXPECT_EQ(ReadImageFile(s, dir.path()), ImageFileResult::NotOpened) << name;
    EXPECT_EQ(s.DeviceImage[5], 0x5A);
    EXPECT_EQ(s.CursorState.imageLoaded, 1);
    EXPECT_TRUE(s.netMaskRowVisible);
    EXPECT_TRUE(messages.empty());
  }
}

// An absolute binName is opened as given, so the nonexistent folder argument does not matter.
TEST_F(ImageFileFixture, AbsoluteNameIgnoresTheFolder) {
  dir.Write("unit.bin", Image());
  s.Config.binName = (dir / "unit.bin").string();
  EXPECT_EQ(ReadImageFile(s, "/nonexistent-folder"), ImageFileResult::Loaded);
}

// Distinct patterns (i*7 and 255-i) make any shift or swap between the two buffers show up after
// the round trip.
TEST_F(ImageFileFixture, WrittenImageReadsBackTheSameBuffers) {
  for (int i = 0; i < 16384; ++i) s.DeviceImage[i] = static_cast<uint8_t>(i * 7);
  for (int i = 0; i < 128; ++i) s.SettingsBlock[i] = static_cast<uint8_t>(255 - i);
  const auto device = s.DeviceImage;
  const auto settings = s.SettingsBlock;
  const std::string bytes = FormatImageFile(s);
  dir.Write("out.bin", bytes);
  ASSERT_EQ(bytes.size(), 16512u);
  EXPECT_EQ(uint8_t(bytes[16383]), uint8_t(16383 * 7));
  EXPECT_EQ(uint8_t(bytes[16384]), 255);
  s.DeviceImage.fill(0);
  s.SettingsBlock.fill(0);
  s.Config.binName = "out.bin";
  ASSERT_EQ(ReadImageFile(s, dir.path()), ImageFileResult::Loaded);
  EXPECT_EQ(s.DeviceImage, device);
  EXPECT_EQ(s.SettingsBlock, settings);
}

}  // namespace

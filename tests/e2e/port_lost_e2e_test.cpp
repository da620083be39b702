#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "device/protocol_states.h"
#include "e2e_rig.h"
#include "unit_process.h"

// The unit's end of the line goes away under the tool (its program ends and
// its terminal closes), mid-transfer and while the port idles open.
namespace {

// Long enough that only the lost port can end an exchange here.
constexpr int kNoReplyTimeoutMs = 10 * 60 * 1000;
constexpr int kWaitMs = kPatienceMs;
constexpr int kImageFileSize = 16384 + 128;

struct PortLostE2e : ::testing::Test {
  // A unit that falls silent after 40 blocks, so the test can pull it while
  // the tool waits for the next reply.
  UnitProcess gone{QVX_UNITSIM_PATH, {"--stop-after", "40"}};
  void SetUp() override { ASSERT_FALSE(gone.path().empty()); }

  static void ExpectEnded(const E2eRig& tool) {
    EXPECT_FALSE(tool.serial.isActive());
    EXPECT_FALSE(tool.timer1.isActive());
    EXPECT_FALSE(tool.progress.visible);
    EXPECT_FALSE(tool.cursor.hourglass);
    EXPECT_EQ(tool.state.ProtocolState, psIdle);
    EXPECT_EQ(tool.state.blockCounter, 0);
    EXPECT_EQ(tool.state.programPhase, 0);
    EXPECT_FALSE(tool.link->ExchangeInProgress());
  }
};

TEST_F(PortLostE2e, AReadBackCutShortKeepsNothingAndTheNextUnitReadsWhole) {
  SetupState state;
  state.DeviceImage.fill(0x5A);
  state.SettingsBlock.fill(0x5B);
  state.TextMask.fill(0x5C);
  int decodes = 0;
  MemoryCodec codec;
  codec.decodeDeviceImage = [&](SetupState&) { ++decodes; };
  E2eRig tool(state, gone.path(), codec, kNoReplyTimeoutMs);
  tool.link->Einlesen1Click();
  ASSERT_TRUE(PumpUntil([&] { return state.blockCounter >= 40; }, kWaitMs));
  gone.stop();
  ASSERT_TRUE(PumpUntil([&] { return !tool.messages.empty(); }, kWaitMs));

  EXPECT_EQ(tool.messages, std::vector<std::string>{PortLostMessage(gone.path(), kPortMenuCaption)});
  ExpectEnded(tool);
  EXPECT_TRUE(std::all_of(state.DeviceImage.begin(), state.DeviceImage.end(), [](uint8_t b) { return b == 0x5A; }));
  EXPECT_TRUE(std::all_of(state.SettingsBlock.begin(), state.SettingsBlock.end(), [](uint8_t b) { return b == 0x5B; }));
  EXPECT_TRUE(std::all_of(state.TextMask.begin(), state.TextMask.end(), [](uint8_t b) { return b == 0x5C; }));
  EXPECT_EQ(state.CursorState.imageLoaded, 0);
  EXPECT_EQ(decodes, 0);

  // The user plugs in another unit: its memory, from an image file, comes whole.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QByteArray image(kImageFileSize, 0);
  for (int i = 0; i < kImageFileSize; ++i) image[i] = static_cast<char>(i * 13 + 5);
  QFile file(dir.filePath("next.bin"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(image), kImageFileSize);
  file.close();
  UnitProcess next{QVX_UNITSIM_PATH, {"--image", file.fileName()}};
  ASSERT_FALSE(next.path().empty());
  tool.serial.settings.portName = next.path();
  tool.messages.clear();
  tool.link->Einlesen1Click();
  ASSERT_TRUE(tool.Finish());
  EXPECT_TRUE(tool.messages.empty());
  EXPECT_TRUE(std::equal(state.DeviceImage.begin(), state.DeviceImage.end(),
                         reinterpret_cast<const uint8_t*>(image.constData())));
  EXPECT_TRUE(std::equal(state.SettingsBlock.begin(), state.SettingsBlock.end(),
                         reinterpret_cast<const uint8_t*>(image.constData()) + 16384));
  EXPECT_EQ(state.CursorState.imageLoaded, 1);
  EXPECT_EQ(decodes, 1);
  EXPECT_FALSE(tool.serial.isActive());
}

TEST_F(PortLostE2e, ProgrammingCutShortEndsAndTheNextUnitIsProgrammedWhole) {
  SetupState programmed;
  for (int i = 0; i < kDeviceImageSize; ++i) programmed.DeviceImage[i] = static_cast<uint8_t>(i * 31 + 7);
  for (int i = 0; i < kSettingsBlockSize; ++i) programmed.SettingsBlock[i] = static_cast<uint8_t>(i + 9);
  for (int i = 0; i < kTextMaskSize; ++i) programmed.TextMask[i] = static_cast<uint8_t>(0x20 + i % 90);
  programmed.CursorState.imageLoaded = 1;
  E2eRig tool(programmed, gone.path(), {}, kNoReplyTimeoutMs);
  tool.link->tt1Click();
  ASSERT_TRUE(PumpUntil([&] { return programmed.blockCounter >= 40; }, kWaitMs));
  gone.stop();
  ASSERT_TRUE(PumpUntil([&] { return !tool.messages.empty(); }, kWaitMs));
  EXPECT_EQ(tool.messages, std::vector<std::string>{PortLostMessage(gone.path(), kPortMenuCaption)});
  ExpectEnded(tool);

  UnitProcess next{QVX_UNITSIM_PATH, {}};
  ASSERT_FALSE(next.path().empty());
  tool.serial.settings.portName = next.path();
  tool.messages.clear();
  tool.link->tt1Click();
  ASSERT_TRUE(tool.Finish());
  EXPECT_TRUE(tool.messages.empty());

  SetupState fresh;
  E2eRig reader(fresh, next.path());
  reader.link->Einlesen1Click();
  ASSERT_TRUE(reader.Finish());
  EXPECT_EQ(fresh.DeviceImage, programmed.DeviceImage);
  EXPECT_EQ(fresh.SettingsBlock, programmed.SettingsBlock);
  EXPECT_EQ(fresh.TextMask, programmed.TextMask);
}

// The clock leaves the port open. A hung-up terminal then reports a failed
// read on every turn of the event loop: the port must close, quietly.
TEST_F(PortLostE2e, AnIdleOpenPortWhoseFarEndClosesIsClosedWithNoExchangeLeft) {
  SetupState state;
  E2eRig tool(state, gone.path());
  tool.link->QVXUhrsetzen1Click();
  ASSERT_TRUE(tool.Finish(kWaitMs));
  ASSERT_TRUE(tool.serial.isActive());
  gone.stop();
  ASSERT_TRUE(PumpUntil([&] { return !tool.serial.isActive(); }, kWaitMs));
  ExpectEnded(tool);
  EXPECT_TRUE(tool.messages.empty());
}

}  // namespace

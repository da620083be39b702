/*
 * Runs DeviceLink end to end through E2eRig against a unit simulator started as a separate
 * process. Each test starts an exchange with one of the link's click handlers, then pumps Qt's
 * event loop until the link is idle, so real reply timers and received characters drive the
 * protocol. What tt1Click writes is checked by reading it back with Einlesen1Click into a fresh
 * SetupState. The link's messages are collected, so an empty list means no message was shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "device/model_memory_codec.h"
#include "device/protocol_states.h"
#include "e2e_rig.h"
#include "model/field_boxes.h"
#include "model/port_bytes.h"
#include "unit_process.h"

// The tool's exchanges over a real pseudo-terminal with TSerial, against the
// simulated unit running as its own program.
namespace {

// Each test gets its own simulator with no options; an empty terminal path stops the test before
// any exchange.
struct DeviceE2e : ::testing::Test {
  UnitProcess unit{QVX_UNITSIM_PATH, {}};
  void SetUp() override { ASSERT_FALSE(unit.path().empty()); }
};

TEST_F(DeviceE2e, ProgramThenReadBackIntoAFreshState) {
  SetupState programmed;
  // i * 31 + 7 cut to a byte makes neighbouring bytes differ (7, 38, 69, ...), so a shifted or
  // swapped block shows in the comparison.
  for (int i = 0; i < kDeviceImageSize; ++i) programmed.DeviceImage[i] = static_cast<uint8_t>(i * 31 + 7);
  for (int i = 0; i < kSettingsBlockSize; ++i) programmed.SettingsBlock[i] = static_cast<uint8_t>(i);
  for (int i = 0; i < kTextMaskSize; ++i) programmed.TextMask[i] = static_cast<uint8_t>(0x20 + i % 90);
  programmed.CursorState.imageLoaded = 1;
  {
    E2eRig tool(programmed, unit.path());
    tool.link->tt1Click();
    ASSERT_TRUE(tool.Finish());
    EXPECT_TRUE(tool.messages.empty());
    EXPECT_FALSE(tool.serial.isActive());
    EXPECT_FALSE(tool.progress.visible);
  }
  SetupState fresh;
  E2eRig tool(fresh, unit.path());
  int decodes = 0;
  // The rig's serial callbacks reach the link through this pointer, so the replacement receives
  // the bytes. Its codec's one set function counts calls, which must come to exactly one after the
  // read-back.
  tool.link = std::make_unique<DeviceLink>(
      fresh,
      DeviceSeams{tool.serial, tool.timer1, tool.timer2, tool.pump, tool.progress, tool.info, tool.cursor,
                  tool.portDialog, tool.clock},
      MemoryCodec{nullptr, [&](SetupState&) { ++decodes; }, nullptr, nullptr});
  tool.link->Einlesen1Click();
  ASSERT_TRUE(tool.Finish());
  EXPECT_TRUE(tool.messages.empty());
  EXPECT_EQ(fresh.DeviceImage, programmed.DeviceImage);
  EXPECT_EQ(fresh.SettingsBlock, programmed.SettingsBlock);
  EXPECT_EQ(fresh.TextMask, programmed.TextMask);
  EXPECT_EQ(fresh.CursorState.imageLoaded, 1);
  EXPECT_EQ(fresh.Speichernunter1Tag, 1);
  EXPECT_EQ(decodes, 1);
  EXPECT_FALSE(tool.serial.isActive());
}

TEST_F(DeviceE2e, InfoAndClock) {
  SetupState state;
  state.CursorState.imageLoaded = 1;
  const char name[] = "kasse3.qvx";
  // sizeof takes the terminating zero along, so the name ends inside the settings block from
  // offset 16; the five date bytes go at offset 48.
  std::copy(name, name + sizeof name, state.SettingsBlock.begin() + 16);
  const uint8_t date[] = {5, 3, 10, 14, 7};
  std::copy(date, date + 5, state.SettingsBlock.begin() + 48);
  E2eRig tool(state, unit.path());
  // Programming first puts this name and date into the unit, which the info request then reports.
  tool.link->tt1Click();
  ASSERT_TRUE(tool.Finish());

  tool.link->JIXInfo1Click();
  ASSERT_TRUE(PumpUntil([&] { return tool.info.shown == 1; }, kPatienceMs));
  EXPECT_EQ(tool.info.name, "kasse3.qvx");
  // Each date byte shows as two digits: 5, 3 and 10 joined by dots, then two blanks and 14:07.
  EXPECT_EQ(tool.info.date, "05.03.10  14:07");
  EXPECT_FALSE(tool.serial.isActive());

  tool.clock.value = devtest::MakeTm(24, 12, 2031, 18, 30, 5);
  tool.link->QVXUhrsetzen1Click();
  ASSERT_TRUE(tool.Finish());
  EXPECT_GE(tool.clock.calls, 1);
  EXPECT_TRUE(tool.serial.isActive());  // the clock leaves the port open
  EXPECT_TRUE(tool.messages.empty());
}

TEST_F(DeviceE2e, ASilentUnitTimesOut) {
  // A separate simulator started with --silent-at 1, which in this test never answers the info
  // request.
  UnitProcess silent{QVX_UNITSIM_PATH, {"--silent-at", "1"}};
  ASSERT_FALSE(silent.path().empty());
  SetupState state;
  E2eRig tool(state, silent.path());
  tool.link->JIXInfo1Click();
  // The reply timer's own 2,000 ms end the exchange; the wait only bounds it.
  ASSERT_TRUE(PumpUntil([&] { return !tool.messages.empty(); }, kPatienceMs));
  EXPECT_EQ(tool.messages, std::vector<std::string>{state.MessageTable[msgReplyTimeout]});
  EXPECT_FALSE(tool.serial.isActive());
  EXPECT_EQ(tool.info.shown, 0);
}

// The whole road a user takes: read the unit, edit text, a field and the
// settings, program, then read it back into a fresh tool.
TEST_F(DeviceE2e, EditedConfigurationSurvivesProgrammingAndReadBack) {
  SetupState edited;
  {
    E2eRig tool(edited, unit.path(), ModelMemoryCodec());
    tool.link->Einlesen1Click();
    ASSERT_TRUE(tool.Finish());
    ASSERT_EQ(edited.CursorState.imageLoaded, 1);
  }
  const std::string text = "Kasse 3 \x80 \xe4\xf6\xfc\xdf & \xb0";
  for (size_t i = 0; i < text.size(); ++i)
    edited.cellPanels[400 + i].caption = text[i] == '&' ? "&&" : std::string(1, text[i]);
  jix& c = edited.Config;
  ASSERT_EQ(c.fieldType[0], 0);
  c.fieldLength[0] = 10;
  SetFieldBoxChecked(edited, 0, true);
  // Ticking the box for field 0 places it.
  ASSERT_EQ(c.fieldPlaced[0], 1);
  c.holdTimeData = 7;
  c.baudIndex = 5;
  c.ipAddress = {192, 168, 4, 20};
  c.ipPort = 8080;
  EncodePortBytes(edited, c.ipPort);  // as the network dialog does on accept
  edited.PosSettings.tillNumber = 12;
  edited.ConfigFileName = "filiale.qvx";
  {
    E2eRig tool(edited, unit.path(), ModelMemoryCodec());
    tool.link->tt1Click();
    ASSERT_TRUE(tool.Finish());
    EXPECT_TRUE(tool.messages.empty());
  }

  SetupState fresh;
  E2eRig tool(fresh, unit.path(), ModelMemoryCodec());
  tool.link->Einlesen1Click();
  ASSERT_TRUE(tool.Finish());
  EXPECT_TRUE(tool.messages.empty());
  const jix& r = fresh.Config;
  EXPECT_EQ(fresh.ConfigFileName, "filiale.qvx");
  EXPECT_EQ(r.holdTimeData, 7);
  EXPECT_EQ(r.baudIndex, 5);
  EXPECT_EQ(r.ipAddress, c.ipAddress);
  EXPECT_EQ(r.ipPort, 8080);
  EXPECT_EQ(fresh.PosSettings.tillNumber, 12);
  // Field 0's enable and length come back under the first index of the set arrays.
  EXPECT_EQ(r.setFieldEnabled[0][0], 1);
  EXPECT_EQ(r.setFieldLength[0][0], 10);
  EXPECT_EQ(r.fieldRow[0], c.fieldRow[0]);
  EXPECT_EQ(r.fieldColumn[0], c.fieldColumn[0]);
  // Every cell's caption and tag must match, not only the edited ones from 400 on.
  for (int k = 0; k < kCellCount; ++k) {
    EXPECT_EQ(fresh.cellPanels[k].caption, edited.cellPanels[k].caption) << k;
    EXPECT_EQ(fresh.cellPanels[k].tag, edited.cellPanels[k].tag) << k;
  }
  EXPECT_EQ(fresh.DeviceImage, edited.DeviceImage);
  EXPECT_EQ(fresh.SettingsBlock, edited.SettingsBlock);
  EXPECT_EQ(fresh.TextMask, edited.TextMask);
}

}  // namespace

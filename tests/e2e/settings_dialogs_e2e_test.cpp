/*
 * Checks that values accepted through the settings dialogs' model functions survive a round trip
 * through the simulated unit. One rig programs a state prepared with every feature, and a second
 * rig reads into an empty state. Both rigs use the one unit process the fixture holds, so what the
 * first writes is what the second reads. The expectations compare the read-back configuration with
 * literal values and, for the keyword tables, with the programmed state.
 */
#include <gtest/gtest.h>

#include "device/model_memory_codec.h"
#include "e2e_rig.h"
#include "model/hold_times_dialog.h"
#include "model/interface_dialog.h"
#include "model/network_dialog.h"
#include "model/pos_dialog.h"
#include "model/pos_extended_dialog.h"
#include "model/send_data_dialog.h"
#include "unit_process.h"

// What the settings dialogs accept reaches the unit on programming and comes
// back unchanged on a read-back into a fresh tool.
namespace {

struct SettingsE2e : ::testing::Test {
  // One unit process per test, started before SetUp runs. An empty path means it never reported
  // its terminal.
  UnitProcess unit{QVX_UNITSIM_PATH, {}};
  void SetUp() override { ASSERT_FALSE(unit.path().empty()); }
};

// A unit with a net mask (marker 150 at 1B38) that supports the point-of-sale
// extended settings (flag 1 at 3E1F).
void MakeUnitWithEveryFeature(SetupState& state) {
  state.DeviceImage[0x1B38] = 150;
  state.DeviceImage[0x3E1F] = 1;
  state.netMaskRowVisible = true;
  state.CursorState.imageLoaded = 1;
}

// Fills the configuration the way a user accepting each dialog would. The send-data, network and
// point-of-sale values are checked before they are stored, so a refused value stops the test here.
void AcceptEveryDialog(SetupState& state) {
  jix& c = state.Config;
  AcceptHoldTimesDialog(c, {"12", "250"});
  AcceptInterfaceDialog(c, {1, 4, 9});
  ASSERT_TRUE(AcceptSendDataDialog(c, {true, 6, "2", "13"}));

  const NetworkDialogValues network{{"192", "168", "10", "20"}, "8080", {"255", "255", "254", "0"}};
  ASSERT_TRUE(NetworkDialogPasses(network, state.netMaskRowVisible));
  // netMaskRowVisible was set by MakeUnitWithEveryFeature, so the mask is stored along with
  // address and port.
  StoreNetworkDialog(state, network, state.netMaskRowVisible);

  const PosDialogValues pos{"42", {3, 5, 0, 2, 6, 7}};
  ASSERT_EQ(CheckPosDialog(pos), PosDialogCheck::Passed);
  StorePosDialog(state.PosSettings, pos);

  PosExtendedDialogState extended;
  FillPosExtendedDialog(c, extended);
  extended.keywordText = "SUMME";
  extended.action = 5;
  // Switching to keyword 9 leaves 'SUMME' with action 5 in slot 0, which is checked at the end.
  // Slot 9 then receives the next text, fourteen k's with action 7, when the dialog is accepted.
  SwitchPosKeyword(c, extended, 9);
  extended.keywordText = std::string(14, 'k');
  extended.action = 7;
  extended.limit40 = true;
  extended.showHeader = true;
  extended.startText =
      "\x83"
      "A~B";  // '~' travels as the byte 0
  extended.endText = std::string(28, 'z');
  extended.maxSpacesText = "25";
  extended.skipMode = true;
  AcceptPosExtendedDialog(c, extended);
}

TEST_F(SettingsE2e, AcceptedDialogValuesSurviveProgrammingAndReadBack) {
  SetupState programmed;
  MakeUnitWithEveryFeature(programmed);
  AcceptEveryDialog(programmed);
  {
    // Scoped so the programming rig is destroyed before the reading rig opens the same terminal.
    E2eRig tool(programmed, unit.path(), ModelMemoryCodec());
    tool.link->tt1Click();
    ASSERT_TRUE(tool.Finish());
    ASSERT_TRUE(tool.messages.empty());
  }

  SetupState fresh;
  E2eRig tool(fresh, unit.path(), ModelMemoryCodec());
  tool.link->Einlesen1Click();
  ASSERT_TRUE(tool.Finish());
  ASSERT_TRUE(tool.messages.empty());

  const jix& want = programmed.Config;
  const jix& got = fresh.Config;
  EXPECT_EQ(got.ipAddress, (Arr<int32_t, 4>{192, 168, 10, 20}));
  EXPECT_EQ(got.ipPort, 8080);
  EXPECT_EQ(got.netMask, (Arr<int32_t, 4>{255, 255, 254, 0}));
  EXPECT_TRUE(fresh.netMaskRowVisible);
  EXPECT_EQ(fresh.PortBytes, programmed.PortBytes);
  // The record read back is what StorePosDialog makes of the entries, not the entries as typed:
  // the 3, 5 and 6 come back as 4, 6 and 7.
  EXPECT_EQ(fresh.PosSettings, (PosSettingsRecord{42, 4, 6, 0, 2, 7, 7}));
  EXPECT_EQ(got.holdTimeData, 12);
  EXPECT_EQ(got.holdTimeRelay, 250);
  EXPECT_EQ(got.handshakeIndex, 1);
  EXPECT_EQ(got.dataFormatIndex, 4);
  EXPECT_EQ(got.baudIndex, 9);
  EXPECT_EQ(got.sendEnabled, 1);
  EXPECT_EQ(got.sendBaudCode, '6');
  EXPECT_EQ(got.sendBefore, 2);
  EXPECT_EQ(got.sendAfter, 13);

  EXPECT_EQ(got.posLimit40, 1);
  EXPECT_EQ(got.posShowHeader, 1);
  EXPECT_EQ(got.posStartText,
            "\x83"
            "A~B");
  // Four bytes: the '~' is counted even though it travels as byte 0, and it reads back as '~'.
  EXPECT_EQ(got.posStartLength, 4);
  EXPECT_EQ(got.posEndText, std::string(28, 'z'));
  EXPECT_EQ(got.posEndLength, 28);
  // 20 is expected for the 25 typed into maxSpacesText.
  EXPECT_EQ(got.posMaxSpaces, 20);
  EXPECT_EQ(got.posSpaceMode, 1);
  EXPECT_EQ(got.posKeywordText, want.posKeywordText);
  EXPECT_EQ(got.posKeywordLength, want.posKeywordLength);
  EXPECT_EQ(got.posKeywordAction, want.posKeywordAction);
  EXPECT_EQ(got.posKeywordText[0], "SUMME");
  EXPECT_EQ(got.posKeywordAction[9], 7);
  EXPECT_EQ(got.posKeywordText[9], std::string(14, 'k'));
}

}  // namespace

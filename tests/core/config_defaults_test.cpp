/*
 * Checks what SetConfigDefaults writes. Starting from a record filled with 7 and "x" everywhere,
 * it must reset the field tables, the network and timing members and the image name, while
 * dataSetEnabled, reserved2 and the send and pos members keep their values. A second test checks a
 * fresh SetupState's starting values.
 */
#include <gtest/gtest.h>

#include "model/config.h"
#include "model/setup_state.h"

namespace {

// A record whose every number is 7 and every text "x", as if a file had been read.
jix Filled() {
  jix c;
  // Works on any array of numbers, so one lambda serves every one-dimensional table.
  auto fill = [](auto& array) {
    for (auto& v : array) v = 7;
  };
  // Walks the rows of a two-dimensional table such as setFieldEnabled[field][data set].
  auto fill2 = [&](auto& array) {
    for (auto& row : array) fill(row);
  };
  fill(c.fieldEnabled), fill(c.fieldPlaced), fill(c.fieldLength), fill(c.fieldOffset);
  fill(c.fieldConversion), fill(c.fieldType), fill(c.fieldColumn), fill(c.fieldRow), fill(c.fieldCellPos);
  fill2(c.setFieldEnabled), fill2(c.setFieldPlaced), fill2(c.setFieldLength), fill2(c.setFieldOffset);
  fill2(c.setFieldConversion), fill2(c.setFieldType), fill2(c.setFieldColumn), fill2(c.setFieldRow);
  fill2(c.setFieldCellPos), fill(c.dataSetEnabled), fill2(c.cellField);
  for (auto& d : c.fieldDescription) d = "x";
  for (auto& row : c.setFieldDescription)
    for (auto& d : row) d = "x";
  c.binName = "x.bin";
  c.dstOff = c.holdTimeData = c.holdTimeRelay = c.handshakeIndex = c.dataFormatIndex = c.baudIndex = 7;
  fill(c.ipAddress), fill(c.netMask);
  c.ipPort = c.reserved1 = c.reserved2 = 7;
  c.sendEnabled = c.sendBaudCode = c.sendBefore = c.sendAfter = 7;
  c.posLimit40 = c.posStartLength = c.posShowHeader = c.posEndLength = c.posMaxSpaces = c.posSpaceMode = 7;
  c.posStartText = c.posEndText = "x";
  fill(c.posKeywordLength), fill(c.posKeywordAction);
  for (auto& k : c.posKeywordText) k = "x";
  return c;
}

TEST(ConfigDefaults, SetExactlyTheNamedMembers) {
  jix c = Filled();
  SetConfigDefaults(c);

  for (int f = 0; f < kFieldCount; ++f) {
    // Fields below kDataFieldCount are data fields, whose type defaults to -1; the other fields
    // get 0.
    const bool data = f < kDataFieldCount;
    EXPECT_EQ(c.fieldType[f], data ? -1 : 0) << f;
    // OR-ing the three members tests them all for zero in one check: any 7 left behind makes the
    // result nonzero.
    EXPECT_EQ(c.fieldEnabled[f] | c.fieldPlaced[f] | c.fieldLength[f], 0) << f;
    EXPECT_EQ(c.fieldColumn[f] | c.fieldRow[f] | c.fieldCellPos[f], 0) << f;
    for (int d = 0; d < kDataSetCount; ++d) {
      EXPECT_EQ(c.setFieldType[f][d], data ? -1 : 0) << f << "/" << d;
      EXPECT_EQ(c.setFieldEnabled[f][d] | c.setFieldPlaced[f][d] | c.setFieldLength[f][d], 0);
      EXPECT_EQ(c.setFieldColumn[f][d] | c.setFieldRow[f][d] | c.setFieldCellPos[f][d], 0);
    }
  }
  // Offset, conversion and description are checked for the data fields only.
  for (int f = 0; f < kDataFieldCount; ++f) {
    EXPECT_EQ(c.fieldOffset[f], 0);
    EXPECT_EQ(c.fieldConversion[f], -1);
    EXPECT_EQ(c.fieldDescription[f], "");
    for (int d = 0; d < kDataSetCount; ++d) {
      EXPECT_EQ(c.setFieldOffset[f][d], 0);
      EXPECT_EQ(c.setFieldConversion[f][d], -1);
      EXPECT_EQ(c.setFieldDescription[f][d], "");
    }
  }
  for (const auto& cell : c.cellField)
    for (int v : cell) EXPECT_EQ(v, 0);
  EXPECT_EQ(c.dstOff, 0);
  // Both hold times and baudIndex default to 3, not 0.
  EXPECT_EQ(c.holdTimeData, 3);
  EXPECT_EQ(c.holdTimeRelay, 3);
  EXPECT_EQ(c.handshakeIndex, 0);
  EXPECT_EQ(c.dataFormatIndex, 0);
  EXPECT_EQ(c.baudIndex, 3);
  EXPECT_EQ(c.ipAddress, (Arr<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(c.netMask, (Arr<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(c.ipPort, 0);
  EXPECT_EQ(c.reserved1, 0);
  EXPECT_EQ(c.binName, "default.bin");

  // Members the defaults leave alone.
  const jix before = Filled();
  EXPECT_EQ(c.dataSetEnabled, before.dataSetEnabled);
  EXPECT_EQ(c.reserved2, 7);
  // Four untouched 7s sum to 28.
  EXPECT_EQ(c.sendEnabled + c.sendBaudCode + c.sendBefore + c.sendAfter, 28);
  EXPECT_EQ(c.posStartText, "x");
  EXPECT_EQ(c.posKeywordText, before.posKeywordText);
  EXPECT_EQ(c.posKeywordAction, before.posKeywordAction);
  EXPECT_EQ(c.posSpaceMode, 7);
}

TEST(ConfigDefaults, FreshStateStartsFromZeroPlusDefaults) {
  // A default-constructed state shows that the members the defaults leave alone start at zero,
  // while ConfigFileName already carries the default image name.
  const SetupState s;
  EXPECT_EQ(s.Config.dataSetEnabled, (Arr<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(s.Config.sendBaudCode, 0);
  EXPECT_EQ(s.ConfigFileName, "default.bin");
  EXPECT_EQ(s.SilentLoadFlag, 0);
  EXPECT_EQ(s.CursorState.cursorCell, 999);
  EXPECT_EQ(s.PosSettings, (PosSettingsRecord{1, 0, 1, 1, 0, 0, 0}));
  for (const std::string& text : s.MessageTable) EXPECT_TRUE(text.empty());
}

}  // namespace

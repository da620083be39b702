/*
 * Tests for the decoders that turn the unit's raw memory image (DeviceImage) and settings block
 * (SettingsBlock) into the configuration held in SetupState, and for the step that picks an
 * offered data set and brings line controls and cell panels in line with it. Each test writes
 * bytes at fixed offsets, runs one decoder and checks which Config members change and which keep a
 * sentinel such as 77, so rejected bytes can be told apart from decoded ones. Where both are used,
 * DecodeFieldTables runs before SelectOfferedDataSet.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/decode.h"
#include "model/setup_state.h"

namespace {

struct DecodeFixture : ::testing::Test {
  SetupState s;
  // D and S return references, so tests both write raw bytes and read them back through the same
  // helpers.
  uint8_t& D(int offset) { return s.DeviceImage[offset]; }
  uint8_t& S(int offset) { return s.SettingsBlock[offset]; }
  // Field record f of data set d, written out from its offset.
  void Record(int d, int f, uint8_t length, uint8_t conversion, uint8_t offset, uint8_t type, uint8_t row,
              uint8_t column) {
    // Records start at 0x1C52, with 0x100 bytes per data set and 8 per field: data set 1, field 4
    // gives 0x1C52 + 0x100 + 0x20 = 0x1D72.
    const int rec = 0x1C52 + 0x100 * d + 8 * f;
    // Only six of the eight record bytes are written, in this order, so the type byte sits at rec
    // + 3, which is the byte NoFields overwrites.
    const uint8_t bytes[6] = {length, conversion, offset, type, row, column};
    std::memcpy(&D(rec), bytes, 6);
  }
  // Sets the type byte of all 16 records in all 4 data sets to 0xFF, which FieldRecordTypeBytes
  // shows decodes to type -1, disabled, length 0.
  void NoFields() {
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < 16; ++f) D(0x1C52 + 0x100 * d + 8 * f + 3) = 0xFF;
  }
};

TEST_F(DecodeFixture, UnitSettingsRangeChecks) {
  struct Case {
    int offset;
    // Pointer to an int32_t member of jix, so one loop can check several Config fields through
    // s.Config.*c.member.
    int32_t jix::*member;
    uint8_t taken, ignored;  // the largest byte taken, the smallest ignored
  };
  const Case cases[] = {
      {0x41, &jix::dstOff, 1, 2},          {0x42, &jix::handshakeIndex, 1, 2},
      {0x45, &jix::dataFormatIndex, 4, 5}, {0x46, &jix::baudIndex, 9, 10},
      {0x43, &jix::holdTimeData, 255, 0},  {0x44, &jix::holdTimeRelay, 255, 0},
  };
  for (const auto& c : cases) {
    s.Config.*c.member = 77;
    S(c.offset) = c.taken;
    DecodeUnitSettings(s);
    EXPECT_EQ(s.Config.*c.member, c.taken) << std::hex << c.offset;
    // The hold times accept every byte from 0 to 255, so an ignored value of 0 means there is no
    // rejected byte to try.
    if (c.ignored == 0) continue;
    s.Config.*c.member = 77;
    S(c.offset) = c.ignored;
    DecodeUnitSettings(s);
    EXPECT_EQ(s.Config.*c.member, 77) << std::hex << c.offset;
  }
  // Offsets 0x47 to 0x4A hold the column and row of Config fields 16 and 17; columns are accepted
  // up to 40 and rows up to 16, the size of the 640-cell grid.
  const struct {
    int offset, field;
    bool row;
    uint8_t taken, ignored;
  } positions[] = {{0x47, 16, false, 40, 41}, {0x48, 16, true, 16, 17}, {0x49, 17, false, 40, 41},
                   {0x4A, 17, true, 16, 17}};
  for (const auto& p : positions) {
    // The reference binds to the chosen array element, so the sentinel is set and checked in
    // place.
    auto& member = p.row ? s.Config.fieldRow[p.field] : s.Config.fieldColumn[p.field];
    member = 77;
    S(p.offset) = p.taken;
    DecodeUnitSettings(s);
    EXPECT_EQ(member, p.taken) << std::hex << p.offset;
    member = 77;
    S(p.offset) = p.ignored;
    DecodeUnitSettings(s);
    EXPECT_EQ(member, 77) << std::hex << p.offset;
  }
}

TEST_F(DecodeFixture, NetMaskOnlyWithMarker) {
  s.Config.netMask = {1, 2, 3, 4};
  D(0x1B39) = 255;
  D(0x1B3A) = 255;
  D(0x1B3B) = 0;
  D(0x1B3C) = 7;
  D(0x1B38) = 149;
  s.netMaskRowVisible = true;
  // With marker 149 the row is hidden and the earlier mask {1,2,3,4} is kept; with 150 the row is
  // shown and the four bytes are copied in order.
  ApplyNetMaskMarker(s);
  EXPECT_FALSE(s.netMaskRowVisible);
  EXPECT_EQ(s.Config.netMask, (Arr<int32_t, 4>{1, 2, 3, 4}));
  D(0x1B38) = 150;
  ApplyNetMaskMarker(s);
  EXPECT_TRUE(s.netMaskRowVisible);
  EXPECT_EQ(s.Config.netMask, (Arr<int32_t, 4>{255, 255, 0, 7}));
}

TEST_F(DecodeFixture, FieldRecordTypeBytes) {
  const struct {
    uint8_t type;
    int expectType, expectEnabled, expectLength, expectConversion, expectOffset, expectRow, expectColumn;
  } cases[] = {
      {0x00, 0, 1, 5, 2, 9, 3, 10},    {0x0E, 14, 1, 5, 2, 9, 3, 10},   {0x83, 3, 0, 5, 2, 9, 3, 10},
      {0x9E, 30, 0, 5, 2, 9, 3, 10},   {0x9F, 6, 1, 0, -1, 0, 0, 0},    {0xFF, -1, 0, 0, -1, 0, 0, 0},
      {0x0F, 6, 1, 5, 2, 9, 3, 10},    {0xFE, 6, 1, 0, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    jix& cfg = s.Config;
    cfg.setFieldType[4][1] = 6;  // what undefined type bytes leave
    cfg.setFieldEnabled[4][1] = 1;
    cfg.setFieldPlaced[4][1] = 1;
    cfg.setFieldCellPos[4][1] = 99;
    cfg.setFieldDescription[4][1] = "kept";
    // Writes data set 1, field 4, which is read back at [4][1]: the setField arrays are indexed
    // [field][data set].
    Record(1, 4, 5, 2, 9, c.type, 3, 10);
    DecodeFieldTables(s);
    EXPECT_EQ(cfg.setFieldType[4][1], c.expectType) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldEnabled[4][1], c.expectEnabled) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldLength[4][1], c.expectLength) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldConversion[4][1], c.expectConversion) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldOffset[4][1], c.expectOffset) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldRow[4][1], c.expectRow) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldColumn[4][1], c.expectColumn) << std::hex << int(c.type);
    EXPECT_EQ(cfg.setFieldPlaced[4][1], 1);
    EXPECT_EQ(cfg.setFieldCellPos[4][1], 99);
    EXPECT_EQ(cfg.setFieldDescription[4][1], "kept");
  }
}

TEST_F(DecodeFixture, OfferedDataSetBecomesCurrent) {
  NoFields();
  // One offer flag per data set at 0x1B30 to 0x1B33; only data set 2 is offered here, so it
  // becomes current.
  D(0x1B30) = 0;
  D(0x1B31) = 0;
  D(0x1B32) = 1;
  D(0x1B33) = 0;
  Record(2, 0, 6, 0, 0, 0x00, 1, 1);  // line 1: enabled "Daten"
  Record(2, 1, 4, 0, 0, 0x81, 2, 1);  // line 2: disabled type 1
  // Field 2 has no record after NoFields, so its box gets stale caption, enabled and checked
  // values to show that decoding clears all three.
  s.lineControls[16 + 2].caption = "old";
  s.lineControls[16 + 2].enabled = true;
  s.lineControls[16 + 2].checked = true;
  DecodeFieldTables(s);
  SelectOfferedDataSet(s);
  EXPECT_EQ(s.currentDataSet, 2);
  for (int d = 0; d < 4; ++d) {
    // Controls 34 to 37 stand for the four data sets; only the current one is enabled and ticked.
    EXPECT_EQ(s.lineControls[34 + d].enabled, d == 2);
    EXPECT_EQ(s.lineControls[34 + d].checked, d == 2);
  }
  EXPECT_EQ(s.Config.fieldType[0], 0);
  EXPECT_EQ(s.Config.fieldLength[0], 6);
  EXPECT_TRUE(s.lineControls[0].enabled);
  EXPECT_TRUE(s.lineControls[16].checked);
  EXPECT_EQ(s.Config.fieldType[1], 1);
  EXPECT_TRUE(s.lineControls[17].enabled);
  // The disabled field keeps its box enabled, but unticked.
  EXPECT_FALSE(s.lineControls[17].checked);
  EXPECT_FALSE(s.lineControls[2].enabled);
  EXPECT_FALSE(s.lineControls[18].enabled);
  EXPECT_FALSE(s.lineControls[18].checked);
  EXPECT_EQ(s.lineControls[18].caption, "");
}

// The box handler runs only on a change of checked state. It tags cells with field index + 1, so
// field 0 gets tag 1 and the stale tags 2 and 3 belong to fields 1 and 2.
TEST_F(DecodeFixture, LineBoxHandlerRunsOnlyWhenTheStateChangesAndSeesTheNewField) {
  NoFields();
  D(0x1B30) = 1;
  Record(0, 0, 6, 0, 0, 0x00, 1, 1);  // line 1: enabled, its box was unticked
  Record(0, 1, 4, 0, 0, 0x00, 2, 1);  // line 2: enabled, its box already ticked
  Record(0, 2, 3, 0, 0, 0xFF, 0, 0);  // line 3: no field, its box was ticked
  s.lineControls[16 + 1].checked = true;
  s.lineControls[16 + 2].checked = true;
  s.cellPanels[200].tag = 3;  // line 3's cell from before
  s.cellPanels[300].tag = 2;  // line 2's cell from before
  s.Config.fieldPlaced[2] = 1;
  DecodeFieldTables(s);
  SelectOfferedDataSet(s);
  // Line 1: ticked, so the handler placed it with the unit's length 6 on the
  // first free run.
  EXPECT_TRUE(s.lineControls[16].checked);
  EXPECT_EQ(s.Config.fieldPlaced[0], 1);
  // Cells 0 to 5 get tag 1 and cell 6 stays 0: the run is exactly the unit's length of 6, starting
  // at the first free cell.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(s.cellPanels[k].tag, k < 6 ? 1 : 0) << k;
  // Line 2: no change of state, no handler: nothing placed or freed.
  EXPECT_EQ(s.Config.fieldPlaced[1], 0);
  EXPECT_EQ(s.cellPanels[300].tag, 2);
  // Line 3: unticked, so the handler freed its cells.
  EXPECT_FALSE(s.lineControls[16 + 2].checked);
  EXPECT_EQ(s.Config.fieldPlaced[2], 0);
  EXPECT_EQ(s.cellPanels[200].tag, 0);
}

TEST_F(DecodeFixture, NoOfferedDataSetKeepsTheCurrentOne) {
  NoFields();
  s.currentDataSet = 3;
  s.Config.fieldType[0] = 5;
  DecodeFieldTables(s);
  SelectOfferedDataSet(s);
  // With no flag set, the current data set and Config's field arrays stay as they were, and every
  // data set control is disabled.
  EXPECT_EQ(s.currentDataSet, 3);
  EXPECT_EQ(s.Config.fieldType[0], 5);
  for (int d = 0; d < 4; ++d) EXPECT_FALSE(s.lineControls[34 + d].enabled);
}

struct ReadBackFixture : DecodeFixture {
  void SetUp() override {
    NoFields();
    // Only data set 0 is offered, so DecodeDeviceImage has a set to select, and every record is
    // empty.
    D(0x1B30) = 1;
  }
  // Copies raw bytes, NULs included, to the name field at settings offset 0x10.
  void Name(const char* bytes, size_t count) { std::memcpy(&S(0x10), bytes, count); }
};

TEST_F(ReadBackFixture, ConfigNameRebuiltFromTheUnit) {
  const struct {
    std::string stored;  // 20 bytes of the name field
    std::string name;
  } cases[] = {
      {std::string("abc\0", 4), "abc.qvx"},
      {"abc-2010", "abc.qvx"},
      {std::string("\0", 1), ".qvx"},
      {std::string("kasse.qvx\0", 10), "kasse.qvx"},  // not a second extension
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqr.qvx"},
  };
  for (const auto& c : cases) {
    // Fills 0x10 to 0x2F with 'Z', so any byte read past the stored text would show up in the
    // name.
    for (int i = 0x10; i < 0x30; ++i) S(i) = 'Z';
    Name(c.stored.data(), c.stored.size());
    DecodeDeviceImage(s);
    EXPECT_EQ(s.ConfigFileName, c.name) << c.stored;
  }
}

TEST_F(ReadBackFixture, SettingsAddressPortAndPointOfSale) {
  // These are the bytes from 0x40: dstOff at 0x41, hold times at 0x43 and 0x44, baud at 0x46, till
  // settings at 0x4C to 0x52, address at 0x53 to 0x56 and the port bytes at 0x57 and 0x58.
  const uint8_t bytes[] = {0x4E, 1, 1, 9, 8, 2, 5, 0, 0, 0, 0, 1, 21, 22, 23, 24, 25, 26, 27, 10, 0, 0, 2, 12, 34};
  std::memcpy(&S(0x40), bytes, sizeof bytes);
  DecodeDeviceImage(s);
  const jix& c = s.Config;
  EXPECT_EQ(c.dstOff, 1);
  EXPECT_EQ(c.holdTimeData, 9);
  EXPECT_EQ(c.holdTimeRelay, 8);
  EXPECT_EQ(c.baudIndex, 5);
  EXPECT_EQ(c.ipAddress, (Arr<int32_t, 4>{10, 0, 0, 2}));
  // The port bytes 12 and 34 give port 1234, not 12 * 256 + 34, and are also kept raw in
  // PortBytes.
  EXPECT_EQ(c.ipPort, 1234);
  EXPECT_EQ(s.PortBytes[0], 12);
  EXPECT_EQ(s.PortBytes[1], 34);
  EXPECT_EQ(s.PosSettings, (PosSettingsRecord{.tillNumber = 21, .firstLine = 23, .lineCount = 24,
                                              .lineDirection = 22, .background = 25, .transparency = 26,
                                              .colour = 27}));
  EXPECT_EQ(s.labels.Label32, "10.0.0.2");
  EXPECT_EQ(s.labels.Label25, "9");
}

TEST_F(ReadBackFixture, ScreenTextAndDescriptions) {
  s.TextMask[0] = 0x26;
  s.TextMask[1] = 0x85;
  s.TextMask[2] = 0;
  s.TextMask[639] = 'x';
  s.Config.setFieldDescription[3][2] = "old";
  s.Config.fieldDescription[5] = "old";
  DecodeDeviceImage(s);
  // A single '&' in the text mask becomes "&&" in the caption, a zero byte gives an empty caption,
  // and cell 639 shows the mask covers all 640 cells.
  EXPECT_EQ(s.cellPanels[0].caption, "&&");
  EXPECT_EQ(s.cellPanels[1].caption, "\xF6");
  EXPECT_EQ(s.cellPanels[2].caption, "");
  EXPECT_EQ(s.cellPanels[639].caption, "x");
  EXPECT_EQ(s.Config.setFieldDescription[3][2], "");
  EXPECT_EQ(s.Config.fieldDescription[5], "");
}

// Cell index is (row - 1) * 40 + column - 1, and a run is tagged only if it fits whole. Row 16,
// column 36 gives cell 635; length 5 ends at 639, while length 6 would reach 640 and tags nothing.
// Row 2, column 40 starts at 79 and wraps to 81.
TEST_F(ReadBackFixture, FieldRunsTagCellsOnlyInsideTheGrid) {
  const struct {
    uint8_t type, row, column, length;
    int first, last;  // tagged cells, -1: none
  } cases[] = {
      {0x00, 16, 36, 5, 635, 639},
      {0x00, 16, 36, 6, -1, -1},
      {0x00, 1, 1, 3, 0, 2},
      {0x00, 2, 40, 3, 79, 81},  // continues on the next row
      {0x81, 3, 1, 4, -1, -1},   // disabled
      {0x02, 3, 1, 4, -1, -1},   // enabled but of type 2
      {0x00, 0, 1, 4, -1, -1},   // before the first cell
      {0x00, 200, 200, 255, -1, -1},
  };
  for (const auto& c : cases) {
    Record(0, 7, c.length, 0, 0, c.type, c.row, c.column);
    DecodeDeviceImage(s);
    for (int k = 0; k < 640; ++k) {
      const bool inside = c.first >= 0 && k >= c.first && k <= c.last;
      // Field 7 tags its cells with 8, which is field index + 1.
      ASSERT_EQ(s.Config.cellField[k][0], inside ? 8 : 0) << int(c.row) << "/" << int(c.column) << " cell " << k;
    }
  }
}

TEST_F(ReadBackFixture, FieldTablesOfDataSetsNotOfferedTagNothing) {
  Record(1, 0, 3, 0, 0, 0x00, 1, 1);
  // The stale tag in data set 1 must be cleared even though that set is not offered.
  s.Config.cellField[0][1] = 5;
  DecodeDeviceImage(s);
  EXPECT_EQ(s.Config.cellField[0][1], 0);
  EXPECT_EQ(s.Config.cellField[1][1], 0);
}

TEST_F(ReadBackFixture, DateFieldFromTheUnitInEveryDataSet) {
  // The date field had been placed, then switched off, before the read-back:
  // ticking its box again must not move it away from the unit's position.
  s.Config.fieldLength[16] = 8;
  s.Config.fieldPlaced[16] = 0;
  s.lineControls[16 + 16].checked = false;
  // All four data sets are offered, so the date field must be tagged in each.
  for (int d = 0; d < 4; ++d) D(0x1B30 + d) = 1;
  // Column 10 and row 3 place the date field at (3 - 1) * 40 + 10 - 1 = 89, and its length of 8
  // ends the run at 96. Field 17 gets column 0 and stays off.
  S(0x47) = 10;
  S(0x48) = 3;
  S(0x49) = 0;
  S(0x4A) = 0;
  DecodeDeviceImage(s);
  EXPECT_TRUE(s.lineControls[16 + 16].checked);
  EXPECT_FALSE(s.lineControls[16 + 17].checked);
  EXPECT_EQ(s.Config.fieldEnabled[16], 1);
  EXPECT_EQ(s.Config.fieldEnabled[17], 0);
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(s.Config.setFieldRow[16][d], 3);
    EXPECT_EQ(s.Config.setFieldColumn[16][d], 10);
    EXPECT_EQ(s.Config.setFieldLength[16][d], 8);
    for (int k = 0; k < 640; ++k) {
      const bool date = k >= 89 && k <= 96;
      // The tag is 17, which is field 16 + 1.
      ASSERT_EQ(s.Config.cellField[k][d], date ? 17 : 0) << d << " " << k;
    }
  }
  EXPECT_EQ(s.cellPanels[89].tag, 17);
  EXPECT_EQ(s.cellPanels[96].tag, 17);
  EXPECT_EQ(s.cellPanels[97].tag, 0);
}

TEST_F(ReadBackFixture, HugeDateRowFromAFileTagsNothing) {
  s.Config.fieldRow[16] = 2147483647;  // kept: the unit's row 200 fails its check
  s.Config.fieldColumn[16] = 2147483647;
  S(0x48) = 200;
  S(0x47) = 200;
  DecodeDeviceImage(s);
  // With the kept extreme row and column, no cell of data set 0 is tagged.
  for (int k = 0; k < 640; ++k) ASSERT_EQ(s.Config.cellField[k][0], 0);
}

TEST_F(DecodeFixture, PosExtendedBlock) {
  D(0x3E00) = 3;
  D(0x3E01) = 'A';
  D(0x3E02) = 0;
  D(0x3E03) = 'B';
  // The start text takes exactly its length byte of 3, and the zero byte inside it is shown as
  // '~'.
  D(0x3E04) = 'X';  // behind the length: not read
  D(0x3E1D) = 1;
  D(0x3E1E) = 1;
  // The length 255 is stored as is, but only the 28 bytes from 0x3E21 to 0x3E3C are read, so the
  // 'Q' at 0x3E3D is not.
  D(0x3E20) = 255;  // above the field: 28 bytes at most
  for (int i = 0; i < 28; ++i) D(0x3E21 + i) = 'e';
  D(0x3E3D) = 'Q';
  D(0x3E3E) = 12;
  D(0x3E3F) = 1;
  // Keyword records are 16 bytes from 0x3E40: a length byte, up to 14 text bytes and an action
  // byte at +15. Keyword 4 starts at 0x3E80.
  const int kw = 0x3E40 + 0x10 * 4;
  D(kw) = 20;  // above its 14 bytes
  for (int i = 1; i <= 14; ++i) D(kw + i) = 'k';
  D(kw + 15) = 6;
  DecodePosExtended(s);
  const jix& c = s.Config;
  EXPECT_EQ(c.posStartLength, 3);
  EXPECT_EQ(c.posStartText, "A~B");
  EXPECT_EQ(c.posLimit40, 1);
  EXPECT_EQ(c.posShowHeader, 1);
  EXPECT_EQ(c.posEndLength, 255);
  EXPECT_EQ(c.posEndText, std::string(28, 'e'));
  EXPECT_EQ(c.posMaxSpaces, 12);
  EXPECT_EQ(c.posSpaceMode, 1);
  EXPECT_EQ(c.posKeywordLength[4], 20);
  EXPECT_EQ(c.posKeywordText[4], std::string(14, 'k'));
  EXPECT_EQ(c.posKeywordAction[4], 6);
  // Keyword 0's bytes were not written and decode to empty text.
  EXPECT_EQ(c.posKeywordText[0], "");
}

}  // namespace

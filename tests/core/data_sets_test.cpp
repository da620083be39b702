/*
 * Tests the data-set editing model: label texts derived from the configuration, ShowConfigName
 * cutting a path, EncodePortBytes, SpeedButton1Click switching data sets, LoadDataSet resetting
 * the cursor, the inverted DST box, and UpdateCellHints. DefineField writes a placed data field
 * straight into the set arrays and cellField, so a switch has something to load. The switch tests
 * show the current set being stored, the chosen one loaded, and date placement carried across
 * sets.
 */
#include <gtest/gtest.h>

#include "model/cell_hints.h"
#include "model/data_sets.h"
#include "model/field_boxes.h"
#include "model/port_bytes.h"
#include "model/setup_state.h"

namespace {

struct DataSetFixture : ::testing::Test {
  SetupState s;

  // A data field of type "Daten" in data set d, enabled, with its cells in cellField.
  void DefineField(int d, int f, int firstCell, int length) {
    // Positions are 1-based and cells are tagged with f + 1. For example, firstCell 40 gives
    // cellPos 41, row 2 and column 1.
    jix& c = s.Config;
    c.setFieldType[f][d] = 0;
    c.setFieldEnabled[f][d] = 1;
    c.setFieldPlaced[f][d] = 1;
    c.setFieldLength[f][d] = length;
    c.setFieldCellPos[f][d] = firstCell + 1;
    c.setFieldRow[f][d] = firstCell / 40 + 1;
    c.setFieldColumn[f][d] = firstCell % 40 + 1;
    for (int k = firstCell; k < firstCell + length; ++k) c.cellField[k][d] = f + 1;
  }
};

TEST_F(DataSetFixture, LabelsAfterDefaults) {
  ShowInterfaceLabels(s);
  ShowHoldTimeLabels(s);
  ShowConfigName(s);
  EXPECT_EQ(s.labels.Label19, "none");
  EXPECT_EQ(s.labels.Label21, "8 none");
  EXPECT_EQ(s.labels.Label23, "9600");
  EXPECT_EQ(s.labels.Label32, "0.0.0.0");
  EXPECT_EQ(s.labels.Label34, "0");
  EXPECT_EQ(s.labels.Label25, "3");
  EXPECT_EQ(s.labels.Label28, "3");
  // The caption is the message table entry (empty here), then the name, then " ------- ".
  EXPECT_EQ(s.labels.GroupBox3Caption, "default.bin ------- ");
}

TEST_F(DataSetFixture, LabelListsNeverReadOutsideTheirEntries) {
  // Indexes past either end of their lists (2, -1, 12) give empty labels rather than reads outside
  // the lists.
  s.Config.handshakeIndex = 2;
  s.Config.dataFormatIndex = -1;
  s.Config.baudIndex = 12;
  ShowInterfaceLabels(s);
  EXPECT_EQ(s.labels.Label19, "");
  EXPECT_EQ(s.labels.Label21, "");
  EXPECT_EQ(s.labels.Label23, "");
}

TEST_F(DataSetFixture, ConfigNameCutAtEitherSeparator) {
  const struct {
    const char* name;
    const char* cut;
  } cases[] = {{"C:\\Daten\\kasse.qvx", "kasse.qvx"},
               {"/home/user/kasse.qvx", "kasse.qvx"},
               {"default.qvx", "default.qvx"},
               {"C:\\Daten\\", ""}};
  s.MessageTable[msgInterfaceCaption] = "Schnittstelle ";
  for (const auto& c : cases) {
    s.ConfigFileName = c.name;
    ShowConfigName(s);
    EXPECT_EQ(s.ConfigFileName, c.cut);
    EXPECT_EQ(s.labels.GroupBox3Caption, std::string("Schnittstelle ") + c.cut + " ------- ");
  }
}

TEST_F(DataSetFixture, PortBytes) {
  const struct {
    int port;
    int high, low;
  } cases[] = {{0, 0, 0}, {5, 0, 5}, {80, 0, 80}, {1234, 12, 34}, {8080, 80, 80}, {9999, 99, 99}, {25755, 57, 55}};
  for (const auto& c : cases) {
    EncodePortBytes(s, c.port);
    EXPECT_EQ(s.PortBytes[0], c.high) << c.port;
    EXPECT_EQ(s.PortBytes[1], c.low) << c.port;
  }
}

TEST_F(DataSetFixture, SwitchingToTheCurrentDataSetChangesNothing) {
  s.cellPanels[5].tag = 3;
  // Data set 0 is already current, so nothing is stored to cellField and the tag stays 3.
  SpeedButton1Click(s, 0);
  EXPECT_EQ(s.Config.cellField[5][0], 0);
  EXPECT_EQ(s.cellPanels[5].tag, 3);
}

TEST_F(DataSetFixture, DateAndTimeFollowAcrossDataSets) {
  // Date field placed in data set 0 on cells 100..107; data set 1 had it elsewhere.
  jix& c = s.Config;
  c.fieldType[kDateField] = 0;
  c.fieldLength[kDateField] = 8;
  for (int k = 100; k < 108; ++k) s.cellPanels[k].tag = kDateField + 1;
  // Ticking the box places the date field at its first tagged cell, 100, so its cellPos is 101.
  SetFieldBoxChecked(s, kDateField, true);
  ASSERT_EQ(c.fieldPlaced[kDateField], 1);
  ASSERT_EQ(c.fieldCellPos[kDateField], 101);
  for (int k = 300; k < 308; ++k) c.cellField[k][1] = kDateField + 1;
  c.cellField[104][1] = 5;  // a data field of data set 1 on a date cell
  s.cellPanels[200].caption = "A";

  // Data set 1's own date cells (300 to 307), and its field 5 on cell 104, give way to the
  // placement carried over from data set 0. The captions are untouched.
  SpeedButton1Click(s, 1);

  EXPECT_EQ(s.currentDataSet, 1);
  EXPECT_EQ(c.fieldEnabled[kDateField], 1);
  EXPECT_EQ(c.fieldPlaced[kDateField], 1);
  EXPECT_EQ(c.fieldCellPos[kDateField], 101);
  for (int k = 100; k < 108; ++k) EXPECT_EQ(s.cellPanels[k].tag, kDateField + 1) << k;
  for (int k = 300; k < 308; ++k) EXPECT_EQ(s.cellPanels[k].tag, 0) << k;
  EXPECT_EQ(s.cellPanels[200].caption, "A");
  EXPECT_EQ(s.lineControls[kDataSetButtonBase + 1].checked, true);
  EXPECT_EQ(s.lineControls[kDataSetButtonBase + 0].checked, false);
}

TEST_F(DataSetFixture, LineWithoutFieldIsDisabledAfterSwitch) {
  // Field 3 of data set 0 sits on cells 40 to 44; data set 1 has no such field, only a
  // description.
  DefineField(0, 2, 40, 5);
  s.Config.setFieldDescription[2][1] = "kept";
  LoadDataSet(s);
  ASSERT_TRUE(s.lineControls[kFieldBoxBase + 2].checked);
  s.lineControls[kFieldBoxBase + 2].enabled = true;
  s.lineControls[kLineButtonBase + 2].enabled = true;

  SpeedButton1Click(s, 1);

  // The line's button and box are disabled and the box is unticked. Its caption still shows data
  // set 1's description, and the cells are freed.
  EXPECT_FALSE(s.lineControls[kLineButtonBase + 2].enabled);
  EXPECT_FALSE(s.lineControls[kFieldBoxBase + 2].enabled);
  EXPECT_FALSE(s.lineControls[kFieldBoxBase + 2].checked);
  EXPECT_EQ(s.lineControls[kFieldBoxBase + 2].caption, "kept");
  for (int k = 40; k < 45; ++k) EXPECT_EQ(s.cellPanels[k].tag, 0);
  // Coming back restores the field on its cells.
  SpeedButton1Click(s, 0);
  for (int k = 40; k < 45; ++k) EXPECT_EQ(s.cellPanels[k].tag, 3);
}

TEST_F(DataSetFixture, FieldPlacedDuringSwitchKeepsItsCells) {
  // Data set 1: line 4 enabled, length 6, type Daten, but no cells stored.
  jix& c = s.Config;
  // Data set 1 has this field enabled but no stored cells, so loading places it from the first
  // cell: cells 0 to 5, tag 4, InfoBk.
  c.setFieldType[3][1] = 0;
  c.setFieldEnabled[3][1] = 1;
  c.setFieldLength[3][1] = 6;

  SpeedButton1Click(s, 1);

  EXPECT_EQ(c.fieldPlaced[3], 1);
  EXPECT_EQ(c.fieldCellPos[3], 1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s.cellPanels[k].tag, 4) << k;
    EXPECT_EQ(s.cellPanels[k].colour, CellColour::InfoBk) << k;
  }
}

TEST_F(DataSetFixture, FieldWhoseBoxWasTickedStaysWithoutCellsAfterSwitch) {
  jix& c = s.Config;
  c.setFieldType[3][1] = 0;
  c.setFieldEnabled[3][1] = 1;
  c.setFieldLength[3][1] = 6;
  // A box already ticked from data set 0 stays ticked, but the field is then neither placed nor
  // given any cells.
  s.lineControls[kFieldBoxBase + 3].checked = true;  // ticked in data set 0

  SpeedButton1Click(s, 1);

  EXPECT_EQ(c.fieldPlaced[3], 0);
  for (int k = 0; k < kCellCount; ++k) EXPECT_EQ(s.cellPanels[k].tag, 0) << k;
  EXPECT_TRUE(s.lineControls[kFieldBoxBase + 3].checked);
}

TEST_F(DataSetFixture, LoadDataSetResetsCursorWithoutHighlight) {
  // LoadDataSet moves the cursor to cell 0 and leaves every cell BtnFace, with no highlight. The
  // DST box shows dstOff 1 as unticked without changing it.
  s.CursorState.cursorCell = 77;
  s.cellPanels[77].colour = CellColour::White;
  s.Config.dstOff = 1;
  LoadDataSet(s);
  EXPECT_EQ(s.CursorState.cursorCell, 0);
  EXPECT_EQ(s.cellPanels[77].colour, CellColour::BtnFace);
  EXPECT_EQ(s.cellPanels[0].colour, CellColour::BtnFace);
  EXPECT_FALSE(s.dstBoxChecked);
  EXPECT_EQ(s.Config.dstOff, 1);
}

TEST_F(DataSetFixture, DstBoxShowsInverse) {
  SetDstBoxChecked(s, false);
  EXPECT_EQ(s.Config.dstOff, 1);
  SetDstBoxChecked(s, true);
  EXPECT_EQ(s.Config.dstOff, 0);
}

TEST_F(DataSetFixture, HintsOnlyOnPlacedFieldCells) {
  // Only InfoBk cells are touched. Tag 12 gets "12", tag 17 loses its hint, tag 0 is cleared, tag
  // 42 keeps "stray", and the Lime cell keeps "kept".
  s.cellPanels[0] = {"", 12, CellColour::InfoBk, "", true};
  s.cellPanels[1] = {"", 17, CellColour::InfoBk, "old", true};
  s.cellPanels[2] = {"", 5, CellColour::Lime, "kept", true};
  s.cellPanels[3] = {"", 0, CellColour::BtnFace, "gone", true};
  s.cellPanels[4] = {"", 42, CellColour::InfoBk, "stray", true};
  UpdateCellHints(s);
  EXPECT_EQ(s.cellPanels[0].hint, "12");
  EXPECT_EQ(s.cellPanels[1].hint, "");
  EXPECT_EQ(s.cellPanels[2].hint, "kept");
  EXPECT_EQ(s.cellPanels[3].hint, "");
  EXPECT_EQ(s.cellPanels[4].hint, "stray");
}

}  // namespace

/*
 * Tests the per-line field dialog. `CONF1Click` opens it for a 1-based line, which edits field
 * index line - 1, runs the `user` callback while it is shown, and returns when it closes.
 * `FieldDialogAccept` stores the values; `FieldDialogCancel` stores nothing. The length limit is
 * read from the current data set's field table inside `DeviceImage`, and `FieldDialogLengthChange`
 * clips typed text to it. On accept, the field is laid out again at the shown column and row, or,
 * where that leaves the grid, placed anew by the free-run search.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid_fixture.h"
#include "model/field_dialog.h"

namespace {

// Offset of the length byte of line n's record in data set d's field table.
int LengthByteOffset(int d, int line) { return 0x1C52 + 0x100 * d + 8 * (line - 1); }

struct FieldDialogTest : ::testing::Test, GridFixture {
  FieldDialogState dialog;

  void SetMaxLength(int d, int line, uint8_t max) { s.DeviceImage[LengthByteOffset(d, line)] = max; }

  // Opens line's dialog; `user` acts on it while it is shown.
  void Open(int line, const std::function<void()>& user) { CONF1Click(s, dialog, line, user); }

  void Accept() { FieldDialogAccept(s, dialog); }

  // The clipping happens in the change handler, so the text is set first and the handler called
  // after, as an edit does.
  void TypeLength(const std::string& text) {
    dialog.lengthText = text;
    FieldDialogLengthChange(dialog);
  }
};

// The current data set gets 33 and the next one 99, while the stored length is 200. The dialog
// must take its limit only from the current data set's byte, and it opens showing that limit as
// the length text.
TEST_F(FieldDialogTest, LimitComesFromTheCurrentDataSetsFieldTable) {
  for (int d = 0; d < 4; ++d) {
    for (int line : {1, 7, 16}) {
      SetupState fresh;
      s = fresh;
      s.currentDataSet = d;
      SetMaxLength(d, line, 33);
      SetMaxLength((d + 1) % 4, line, 99);
      s.Config.fieldLength[line - 1] = 200;
      Open(line, [&] {
        EXPECT_EQ(dialog.DialogLine, line);
        EXPECT_EQ(dialog.MaxFieldLength, 33) << d << " " << line;
        EXPECT_EQ(dialog.lengthText, "33");
      });
    }
  }
}

TEST_F(FieldDialogTest, TypedLengthIsCutToTheLimit) {
  const struct {
    uint8_t max;
    const char* typed;
    const char* shown;
    int stored;
  } cases[] = {
      {20, "25", "20", 20}, {20, "12", "12", 12}, {20, "", "", 20},     {20, "abc", "abc", 20},
      {20, "-5", "-5", 20}, {20, "0", "0", 20},   {0, "7", "0", 0},     {255, "300", "255", 255},
      {20, " 9", " 9", 9},  {20, "9 ", "9 ", 20},
  };
  // Reading the cases: text above the limit is replaced by the limit, as "25" becomes "20". Text
  // that is empty, not a number, negative, "0" or has a trailing space is left as typed, but the
  // limit is stored. A leading space still parses, so " 9" stores 9. With a limit of 0 the field
  // stores 0, the dialog's `Tag` is reset to 0 and the line's box, at 16 + field index, is
  // unticked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SetupState fresh;
    s = fresh;
    FieldDialogState freshDialog;
    dialog = freshDialog;
    SetMaxLength(0, 3, c.max);
    s.Config.fieldType[2] = 0;
    Open(3, [&] {
      TypeLength(c.typed);
      EXPECT_EQ(dialog.lengthText, c.shown);
      Accept();
    });
    EXPECT_EQ(s.Config.fieldLength[2], c.stored);
    EXPECT_EQ(dialog.Tag, c.stored == 0 ? 0 : 3);
    EXPECT_EQ(s.lineControls[16 + 2].checked, c.stored != 0);
  }
}

TEST_F(FieldDialogTest, LengthEditFollowsTheType) {
  const struct {
    int type;
    bool enabledBefore;
    bool enabled;
  } cases[] = {{0, false, true}, {1, false, true}, {2, true, false}, {14, true, false},
               {-1, true, true}, {-1, false, false}};
  // The state is not reset between cases. A type of -1 leaves the length edit enabled or disabled
  // as it was; types 0 and 1 enable it; types 2 and 14 disable it.
  for (const auto& c : cases) {
    dialog.lengthEnabled = c.enabledBefore;
    s.Config.fieldType[4] = c.type;
    Open(5, [] {});
    EXPECT_EQ(dialog.lengthEnabled, c.enabled) << c.type;
  }
}

TEST_F(FieldDialogTest, OpeningShowsTheEditorsValues) {
  jix& c = s.Config;
  c.fieldColumn[8] = 12;
  c.fieldRow[8] = 4;
  c.fieldConversion[8] = 3;
  c.fieldType[8] = 11;
  c.fieldOffset[8] = 250;
  c.fieldDescription[8] = "Summe \xe4";
  Open(9, [&] {
    EXPECT_EQ(dialog.Tag, 9);
    EXPECT_EQ(dialog.column, 12);
    EXPECT_EQ(dialog.row, 4);
    EXPECT_EQ(dialog.conversionIndex, 3);
    EXPECT_EQ(dialog.typeIndex, 11);
    EXPECT_EQ(dialog.offsetText, "250");
    EXPECT_EQ(dialog.description, "Summe \xe4");
  });
}

TEST_F(FieldDialogTest, ValuesTheListsCannotShowAreKept) {
  const struct {
    int conversion, type;
  } cases[] = {{5, 12}, {200, 30}, {-1, -1}, {4, 11}, {0, 0}};
  // Conversion and type values outside what the lists hold, including -1 and 200, must survive an
  // accept unchanged.
  for (const auto& c : cases) {
    s.Config.fieldConversion[1] = c.conversion;
    s.Config.fieldType[1] = c.type;
    SetMaxLength(0, 2, 8);
    Open(2, [&] { Accept(); });
    EXPECT_EQ(s.Config.fieldConversion[1], c.conversion);
    EXPECT_EQ(s.Config.fieldType[1], c.type);
  }
}

TEST_F(FieldDialogTest, AcceptingAnUnplacedFieldPlacesItByTheFreeRunSearch) {
  SetMaxLength(0, 6, 12);
  s.Config.fieldType[5] = 0;
  // Field 0 takes cells 0..2, so the search places field 5 from cell 3, stored as 4, over cells
  // 3..7.
  PlaceField(0, 0, 3);
  Open(6, [&] {
    TypeLength("5");
    dialog.description = "Betrag";
    Accept();
  });
  const jix& c = s.Config;
  EXPECT_EQ(c.fieldEnabled[5], 1);
  EXPECT_EQ(c.fieldPlaced[5], 1);
  EXPECT_EQ(c.fieldLength[5], 5);
  EXPECT_EQ(c.fieldCellPos[5], 4);
  for (int k = 3; k < 8; ++k) EXPECT_EQ(s.cellPanels[k].colour, CellColour::Red);
  // The line's box is ticked and captioned with the description. Column 0 of `cellField` mirrors
  // every cell's tag for data set 0.
  EXPECT_TRUE(s.lineControls[16 + 5].checked);
  EXPECT_EQ(s.lineControls[16 + 5].caption, "Betrag");
  EXPECT_EQ(c.fieldDescription[5], "Betrag");
  for (int k = 0; k < 640; ++k) EXPECT_EQ(c.cellField[k][0], s.cellPanels[k].tag);
}

// Trace of "shortened": field 1 sits on cells 100..109, with field 0 placed on cells 106..107.
// Cutting it to 4 tags cells 100..103 with 2. Cell 109 returns to tag 0 and keeps its "x". The
// cursor moves to the field's first cell. In the lengthened case the field's cells take over field
// 0's cells.
TEST_F(FieldDialogTest, AcceptingAPlacedFieldLaysItOutAgain) {
  const struct {
    const char* what;
    int first, oldLength, newLength;
  } cases[] = {
      {"shortened", 100, 10, 4},
      {"lengthened over its neighbour", 100, 4, 10},
      {"shortened at the grid's end", 630, 10, 5},
      {"to the grid's last cell", 630, 5, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetupState fresh;
    s = fresh;
    SetMaxLength(0, 2, 40);
    PlaceField(1, c.first, c.oldLength);
    PlaceField(0, c.first + 6, 2);
    for (int k = 0; k < 640; ++k) s.cellPanels[k].caption = "x";
    Open(2, [&] {
      TypeLength(std::to_string(c.newLength));
      Accept();
      EXPECT_EQ(s.CursorState.cursorCell, c.first);
    });
    for (int k = c.first; k < c.first + c.newLength; ++k) {
      EXPECT_EQ(s.cellPanels[k].tag, 2) << k;
      EXPECT_EQ(s.cellPanels[k].caption, "") << k;
      EXPECT_EQ(s.cellPanels[k].colour, CellColour::InfoBk) << k;
    }
    EXPECT_EQ(CountTag(2), c.newLength);
    if (c.newLength < c.oldLength) {
      EXPECT_EQ(s.cellPanels[c.first + c.oldLength - 1].tag, 0);
      EXPECT_EQ(s.cellPanels[c.first + c.oldLength - 1].caption, "x");
    }
    EXPECT_EQ(s.Config.fieldCellPos[1], c.first + 1);
    EXPECT_EQ(s.Config.cellField[c.first][0], 2);
  }
}

// The column and row shown are the only place an accept lays a field out
// from; where they or the new length leave the grid, the field is placed
// anew by the free-run search instead.
TEST_F(FieldDialogTest, LayoutOutsideTheGridPlacesTheFieldAnew) {
  // The shown row and column are 1-based, 40 columns by 16 rows. Trace of the last case: row 16,
  // column 35 is cell 15*40 + 34 = 634, and 10 cells would end past 639. In every case field 0
  // holds cells 0..1, so the search puts field 3 at cell 2 (stored as 3), and the cursor is not
  // moved.
  const struct {
    const char* what;
    int column, row, length;
  } cases[] = {
      {"row and column 0", 0, 0, 5},
      {"column 0", 0, 3, 5},
      {"row 0", 7, 0, 5},
      {"column 41", 41, 2, 5},
      {"row 17", 1, 17, 5},
      {"past cell 639", 35, 16, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetupState fresh;
    s = fresh;
    SetMaxLength(0, 4, 40);
    PlaceField(0, 0, 2);
    PlaceField(3, 300, 5);
    s.Config.fieldColumn[3] = c.column;
    s.Config.fieldRow[3] = c.row;
    s.CursorState.cursorCell = 999;
    Open(4, [&] {
      TypeLength(std::to_string(c.length));
      Accept();
    });
    EXPECT_EQ(s.CursorState.cursorCell, 999);
    EXPECT_EQ(s.Config.fieldPlaced[3], 1);
    EXPECT_EQ(s.Config.fieldCellPos[3], 3);
    EXPECT_EQ(CountTag(4), c.length);
    for (int k = 2; k < 2 + c.length; ++k) EXPECT_EQ(s.cellPanels[k].tag, 4);
  }
}

// Cancel leaves the field's length, description and enabled flag as they were, and field 0 keeps
// its 5 cells. The cell table is still written from the grid's tags, so cell 70's stray tag 9
// reaches `cellField`.
TEST_F(FieldDialogTest, CancelStoresNothingButTheCellTable) {
  SetMaxLength(0, 1, 30);
  PlaceField(0, 50, 5);
  s.cellPanels[70].tag = 9;  // a tag not yet in the cell table
  const jix before = s.Config;
  Open(1, [&] {
    TypeLength("12");
    dialog.description = "neu";
    FieldDialogCancel(dialog);
  });
  EXPECT_EQ(dialog.Tag, 0);
  EXPECT_EQ(s.Config.fieldLength, before.fieldLength);
  EXPECT_EQ(s.Config.fieldDescription, before.fieldDescription);
  EXPECT_EQ(s.Config.fieldEnabled, before.fieldEnabled);
  EXPECT_EQ(CountTag(1), 5);
  EXPECT_EQ(s.Config.cellField[70][0], 9);
  EXPECT_EQ(s.Config.cellField[52][0], 1);
}

// The callback returns without accept or cancel. The typed 9 is not stored, but the box is ticked
// and the type-1 field gets its stored 4 cells.
TEST_F(FieldDialogTest, ClosingWithoutAButtonTicksTheBoxAndStoresNothing) {
  SetMaxLength(0, 7, 30);
  s.Config.fieldType[6] = 1;
  s.Config.fieldLength[6] = 4;
  Open(7, [&] { TypeLength("9"); });
  EXPECT_EQ(s.Config.fieldLength[6], 4);
  EXPECT_EQ(s.Config.fieldEnabled[6], 1);
  EXPECT_EQ(CountTag(7), 4);
}

// For type 5 the length edit is disabled and the stored 8 is kept. The field is enabled but tags
// no cells.
TEST_F(FieldDialogTest, TypeFiveKeepsItsStoredLength) {
  SetMaxLength(0, 10, 30);
  s.Config.fieldType[9] = 5;
  s.Config.fieldLength[9] = 8;
  Open(10, [&] {
    EXPECT_FALSE(dialog.lengthEnabled);
    Accept();
  });
  EXPECT_EQ(s.Config.fieldLength[9], 8);
  EXPECT_EQ(s.Config.fieldEnabled[9], 1);
  EXPECT_EQ(CountTag(10), 0);
}

}  // namespace

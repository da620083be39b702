#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "model/field_drag.h"
#include "model/grid_keys.h"

namespace {

struct GridKeysTest : ::testing::Test, GridFixture {
  void Type(uint8_t character) {
    uint8_t key = character;
    FormKeyPress(s, key);
    EXPECT_EQ(key, 0);
  }
  void Press(uint16_t code) {
    uint16_t key = code;
    FormKeyDown(s, key);
    EXPECT_EQ(key, 0);
  }
  void ExpectCursorAt(int cell) {
    EXPECT_EQ(s.CursorState.cursorCell, cell);
    EXPECT_EQ(s.CursorState.cursorRow, cell / 40);
    EXPECT_EQ(s.CursorState.cursorColumn, cell % 40);
    EXPECT_EQ(s.cellPanels[cell].colour, CellColour::White);
  }
};

TEST_F(GridKeysTest, AdmittedCharactersAndTheirCaptions) {
  const struct {
    int code;
    const char* caption;  // nullptr: refused
  } cases[] = {
      {'A', "A"},    {' ', " "},    {'&', "&&"},   {127, "\x7f"}, {128, "\x80"}, {228, "\xe4"},
      {196, "\xc4"}, {246, "\xf6"}, {214, "\xd6"}, {252, "\xfc"}, {220, "\xdc"}, {223, "\xdf"},
      {176, "\xb0"}, {233, nullptr}, {31, nullptr}, {13, nullptr}, {129, nullptr}, {255, nullptr},
  };
  for (const auto& c : cases) {
    SetupState fresh;
    s = fresh;
    SetCursor(100);
    Type(static_cast<uint8_t>(c.code));
    if (c.caption == nullptr) {
      EXPECT_EQ(s.cellPanels[100].caption, "") << c.code;
      ExpectCursorAt(100);
    } else {
      EXPECT_EQ(s.cellPanels[100].caption, c.caption) << c.code;
      EXPECT_EQ(s.cellPanels[100].colour, CellColour::BtnFace);
      ExpectCursorAt(101);
    }
  }
}

TEST_F(GridKeysTest, NoCursorMeansNoEffect) {
  for (int cursor : {999, 640, -1, 5000}) {
    SetupState fresh;
    s = fresh;
    s.CursorState.cursorCell = cursor;
    const CellGrid before = s.cellPanels;
    Type('x');
    for (uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeyBackspace}) Press(key);
    EXPECT_EQ(s.cellPanels, before) << cursor;
    EXPECT_EQ(s.CursorState.cursorCell, cursor);
  }
}

TEST_F(GridKeysTest, FortiethCharacterWrapsToNextRow) {
  SetCursor(0);
  for (int i = 0; i < 40; ++i) Type('a' + i % 26);
  EXPECT_EQ(s.cellPanels[39].caption, "n");
  ExpectCursorAt(40);
}

TEST_F(GridKeysTest, LastCellKeepsTheCursorAndIsOverwritten) {
  SetCursor(638);
  Type('a');
  Type('b');
  Type('c');
  EXPECT_EQ(s.cellPanels[638].caption, "a");
  EXPECT_EQ(s.cellPanels[639].caption, "c");
  ExpectCursorAt(639);
}

TEST_F(GridKeysTest, NextCellDecidesWhereTheCursorGoes) {
  const struct {
    int nextTag;
    bool fieldEnabled;
    int expectedCursor;
    int expectedNextTag;
  } cases[] = {
      {3, true, 200, 3},   // enabled field: stay, overwrite
      {3, false, 201, 0},  // number of a disabled field: freed
      {25, true, 201, 0},  // a number no field has: freed
      {-4, true, 201, 0},
  };
  for (const auto& c : cases) {
    SetupState fresh;
    s = fresh;
    s.Config.fieldEnabled[2] = c.fieldEnabled ? 1 : 0;
    s.cellPanels[201].tag = c.nextTag;
    SetCursor(200);
    Type('x');
    ExpectCursorAt(c.expectedCursor);
    EXPECT_EQ(s.cellPanels[201].tag, c.expectedNextTag) << c.nextTag;
    Type('y');
    EXPECT_EQ(s.cellPanels[200].caption, c.expectedCursor == 200 ? "y" : "x");
  }
}

TEST_F(GridKeysTest, CursorKeysFindFreeCells) {
  // Field 1 on cells 105..125 (row 2 col 25 to row 3 col 5), field 2 on the
  // whole of row 15 but its first cell, and a column of field cells above cell 250.
  const struct {
    int cursor;
    uint16_t key;
    int expected;
  } cases[] = {
      {104, kKeyRight, 126},       // jumps the field onto the next row
      {600, kKeyRight, 600},       // nothing free after it
      {639 - 39, kKeyLeft, 599},   // across the row end
      {0, kKeyLeft, 0},
      {126, kKeyLeft, 104},
      {250, kKeyUp, 250},          // every cell above belongs to a field
      {251, kKeyUp, 211},
      {11, kKeyUp, 11},            // row 0
      {145, kKeyUp, 65},           // skips field cell 105
      {65, kKeyDown, 145},
      {575, kKeyDown, 575},        // cell 615 below is a field cell
      {560, kKeyDown, 600},        // the one free cell of row 15
      {600, kKeyDown, 600},        // row 15
      {40, kKeyBackspace, 39},     // column 0 clears the last cell of the row above
      {126, kKeyBackspace, 126},   // a field cell before the cursor stops it
      {0, kKeyBackspace, 0},
      {300, 13, 300},              // Enter
      {300, 46, 300},              // Delete
  };
  for (const auto& c : cases) {
    SetupState fresh;
    s = fresh;
    PlaceField(0, 105, 21);
    PlaceField(1, 601, 39);
    for (int k = 10; k < 250; k += 40) PlaceField(2, k, 1);
    s.cellPanels[39].caption = "z";
    SetCursor(c.cursor);
    Press(c.key);
    SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << " key " << c.key);
    ExpectCursorAt(c.expected);
    if (c.expected != c.cursor) {
      EXPECT_EQ(s.cellPanels[c.cursor].colour, CellColour::BtnFace);
      EXPECT_EQ(CountColour(CellColour::White), 1);
    }
    if (c.key == kKeyBackspace && c.expected == 39) {
      EXPECT_EQ(s.cellPanels[39].caption, "");
    }
  }
}

TEST_F(GridKeysTest, KeysWhileAFieldIsHeldLandItFirst) {
  PlaceField(4, 81, 5);
  SetCursor(80);
  P1MouseDown(s, 83, true);  // picked up, its cells free and lime
  ASSERT_EQ(s.CursorState.dragActive, 1);
  Press(kKeyRight);
  EXPECT_EQ(s.CursorState.dragActive, 0);
  EXPECT_EQ(CountTag(5), 5);
  ExpectCursorAt(86);

  P1MouseDown(s, 83, true);
  Type('q');  // the cursor cell 86 is free; the held field must not be walked onto
  EXPECT_EQ(CountTag(5), 5);
  EXPECT_EQ(CountColour(CellColour::Lime), 0);
  ExpectCursorAt(87);
}

}  // namespace

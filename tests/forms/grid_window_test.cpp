/*
 * Exercises the main window's cell grid with mouse and key events on a started, shown application.
 * The grid holds 40 cells per row, each 16 by 30 pixels. In picks a point inside a cell, and Shown
 * samples that cell's colour from a grab. PlaceField writes a field straight into Config and
 * cellPanels as if it had been placed. Each test then checks the model (cursor, captions, field
 * positions, data set) alongside the painted colours.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "app_fixture.h"
#include "forms/cell_grid.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"

namespace {

class GridWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    start();
    form1().show();
  }

  CellGridWidget& grid() { return *form1().Grid; }
  SetupState& s() { return app->state; }

  // A point inside cell k, in the grid widget's coordinates, clear of its bevel.
  static QPoint In(int cell) { return QPoint(16 * (cell % 40) + 5, 30 * (cell / 40) + 10); }

  // Field index f enabled and placed on cells first..first+length-1.
  void PlaceField(int f, int first, int length) {
    jix& c = s().Config;
    c.fieldEnabled[f] = 1;
    c.fieldPlaced[f] = 1;
    c.fieldType[f] = 0;
    c.fieldLength[f] = length;
    // fieldCellPos, fieldRow and fieldColumn count from 1, so a first cell of 330 gives position
    // 331, row 9, column 11. The cellPanels tags hold the field index plus 1.
    c.fieldCellPos[f] = first + 1;
    c.fieldRow[f] = first / 40 + 1;
    c.fieldColumn[f] = first % 40 + 1;
    for (int k = first; k < first + length; ++k) {
      s().cellPanels[k].tag = f + 1;
      s().cellPanels[k].colour = CellColour::InfoBk;
    }
  }

  QColor Shown(int cell) {
    const QImage image = grid().grab().toImage();
    // Samples each cell at the same spot, (3, 3) inside its corner.
    return image.pixelColor(16 * (cell % 40) + 3, 30 * (cell / 40) + 3);
  }
};

TEST_F(GridWindow, CellsStandWhereTheGroupBoxExpectsThem) {
  for (int cell : {0, 39, 40, 333, 639}) {
    const QPoint corner = grid().mapTo(form1().GroupBox1, CellGridWidget::cellOrigin(cell));
    // Cells sit 8 pixels right of and 16 below the group box's origin. Points outside the 640 by
    // 480 grid make cellAt return -1.
    EXPECT_EQ(corner, QPoint(16 * (cell % 40) + 8, 30 * (cell / 40) + 16)) << cell;
    EXPECT_EQ(CellGridWidget::cellAt(In(cell)), cell);
  }
  EXPECT_EQ(grid().size(), QSize(640, 480));
  EXPECT_EQ(CellGridWidget::cellAt(QPoint(640, 10)), -1);
  EXPECT_EQ(CellGridWidget::cellAt(QPoint(10, -1)), -1);
}

TEST_F(GridWindow, PressSetsTheCursorAndGivesEdit1TheKeys) {
  QTest::mousePress(&grid(), Qt::LeftButton, {}, In(85));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, In(85));
  // A left press sets the cursor cell, paints it white, and hands keyboard focus to Edit1, which
  // receives the typing below.
  EXPECT_EQ(s().CursorState.cursorCell, 85);
  EXPECT_EQ(form1().focusWidget(), form1().Edit1);
  EXPECT_EQ(Shown(85), QColor(Qt::white));

  QTest::keyClicks(form1().Edit1, "A&");
  QTest::keyClick(form1().Edit1, Qt::Key_Right);
  QTest::keyClick(form1().Edit1, Qt::Key_Left);
  QTest::keyClick(form1().Edit1, Qt::Key_Backspace);
  // After the typing, arrows and Backspace, the test expects 'A' in 85, cell 86 empty with the
  // cursor on it, and Edit1 empty.
  EXPECT_EQ(s().cellPanels[85].caption, "A");
  EXPECT_EQ(s().cellPanels[86].caption, "");
  EXPECT_EQ(s().CursorState.cursorCell, 86);
  EXPECT_EQ(form1().Edit1->text(), "");
  // displayCaption turns a doubled ampersand into one.
  EXPECT_EQ(CellGridWidget::displayCaption("&&"), "&");
}

TEST_F(GridWindow, UmlautsAndCtrlBackspaceReachTheCell) {
  QTest::mousePress(&grid(), Qt::LeftButton, {}, In(10));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, In(10));
  // Keys of a German keyboard, as the platform delivers them.
  for (const auto& [key, text] : {std::pair{Qt::Key_Adiaeresis, u"\u00e4"}, std::pair{Qt::Key_degree, u"\u00b0"},
                                  std::pair{Qt::Key_Eacute, u"\u00e9"}}) {
    // Events are sent directly with their text, so the result does not depend on the test
    // machine's keyboard layout.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf16(text));
    QApplication::sendEvent(form1().Edit1, &press);
  }
  QTest::keyClick(form1().Edit1, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(s().cellPanels[10].caption, "\xe4");
  // The degree sign went into 11; Backspace cleared it and 127 took its place.
  EXPECT_EQ(s().cellPanels[11].caption, "\x7f");
  EXPECT_EQ(s().cellPanels[12].caption, "");
  // Cell 12 stays empty, and the cursor ends there.
  EXPECT_EQ(s().CursorState.cursorCell, 12);
}

TEST_F(GridWindow, DeleteAndEnterTypeNothing) {
  QTest::mousePress(&grid(), Qt::LeftButton, {}, In(20));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, In(20));
  // The texts an X11 keyboard gives these keys.
  for (const auto& [key, text] : {std::pair{Qt::Key_Delete, u"\u007f"}, std::pair{Qt::Key_Return, u"\r"},
                                  std::pair{Qt::Key_Escape, u"\u001b"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf16(text));
    QApplication::sendEvent(form1().Edit1, &press);
  }
  // None of these keys writes a caption or moves the cursor, although each event carries text.
  EXPECT_EQ(s().cellPanels[20].caption, "");
  EXPECT_EQ(s().CursorState.cursorCell, 20);
  EXPECT_EQ(form1().Edit1->text(), "");
}

TEST_F(GridWindow, DragWithTheMouseMovesTheField) {
  PlaceField(3, 330, 10);
  // Pressing any cell of a field marks the whole field green, starting at its first cell, 330.
  QTest::mousePress(&grid(), Qt::LeftButton, {}, In(335));
  EXPECT_EQ(Shown(330), QColor(0, 255, 0));
  // To row 5, column 2: 13 cells left and 3 rows up of the pressed cell.
  QTest::mouseMove(&grid(), In(335) + QPoint(-13 * 16, -3 * 30));
  // The pressed cell 335 is row 8, column 15. Moving 13 left and 3 up gives cell 202, so the
  // field's first cell, five before it, lands at 197.
  EXPECT_EQ(Shown(197), QColor(0, 255, 0));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, In(335) + QPoint(-13 * 16, -3 * 30));
  // The new place is stored 1-based: 197 gives row 197 / 40 + 1 = 5, column 197 % 40 + 1 = 38 and
  // position 198. The field's last cell, 206, maps back to field 4 (index 3).
  EXPECT_EQ(s().Config.fieldRow[3], 5);
  EXPECT_EQ(s().Config.fieldColumn[3], 38);
  EXPECT_EQ(s().Config.fieldCellPos[3], 198);
  EXPECT_EQ(s().Config.cellField[206][0], 4);
  EXPECT_EQ(s().CursorState.dragActive, 0);
  // After release, the new cells take the field colour and the old ones the empty grey, and
  // dragActive is cleared.
  EXPECT_EQ(Shown(197), QColor(0xFF, 0xFF, 0xE1));
  EXPECT_EQ(Shown(330), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(GridWindow, RightButtonOnAFieldOnlySetsTheCursor) {
  PlaceField(0, 0, 5);
  // A right press on a field cell moves only the cursor. The move and release that follow do not
  // drag the field.
  QTest::mousePress(&grid(), Qt::RightButton, {}, In(2));
  QTest::mouseMove(&grid(), In(2) + QPoint(200, 60));
  QTest::mouseRelease(&grid(), Qt::RightButton, {}, In(2) + QPoint(200, 60));
  EXPECT_EQ(s().CursorState.cursorCell, 2);
  EXPECT_EQ(s().Config.fieldCellPos[0], 1);
  EXPECT_EQ(s().cellPanels[2].tag, 1);
}

TEST_F(GridWindow, HintsShowAsPlainText) {
  PlaceField(4, 100, 3);
  s().MessageTable[msgFieldHint] = "<b>Feld</b> ";
  QTest::mousePress(&grid(), Qt::LeftButton, {}, In(101));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, In(101));
  // The hint is the message text followed by the field number, so index 4 gives 5. Cell 99 lies
  // just before the field and has no hint.
  EXPECT_EQ(grid().hintAt(In(100)), "<b>Feld</b> 5");
  EXPECT_EQ(grid().hintAt(In(99)), "");

  QHelpEvent help(QEvent::ToolTip, In(100), grid().mapToGlobal(In(100)));
  QApplication::sendEvent(&grid(), &help);
  // The tool tip escapes the markup, so the hint shows as typed rather than as bold text.
  EXPECT_TRUE(QToolTip::text().contains("&lt;b&gt;Feld"));
  QToolTip::hideText();
}

TEST_F(GridWindow, FieldBoxAndDataSetButtonReachTheModelAndTheGrid) {
  s().Config.fieldType[2] = 0;
  s().Config.fieldLength[2] = 6;
  form1().FlatCheckBox[2]->setEnabled(true);
  // Clicking the enabled box places field 3 from cell 0. With length 6, its last cell, 5, is
  // painted red.
  form1().FlatCheckBox[2]->click();
  EXPECT_EQ(s().Config.fieldPlaced[2], 1);
  EXPECT_EQ(s().cellPanels[0].tag, 3);
  EXPECT_EQ(Shown(5), QColor(255, 0, 0));

  form1().SpeedButton[1]->setEnabled(true);
  // Switching to data set 1 clears the grid's tags and colours and unticks the box.
  form1().SpeedButton[1]->click();
  EXPECT_EQ(s().currentDataSet, 1);
  EXPECT_EQ(s().cellPanels[0].tag, 0);
  EXPECT_EQ(Shown(0), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_FALSE(form1().FlatCheckBox[2]->isChecked());
}

}  // namespace

/*
 * Drives the field dialog, Form2, of a started application through the main window's CONF buttons.
 * Open schedules the user's actions with a zero timer, because clicking the button runs the dialog
 * modally and returns only once it closes; the callback therefore runs inside that modal loop.
 * Tests preload each line's limit in DeviceImage and the field settings in Config. They then check
 * the dialog's controls while it is open, and its Tag and the model after it closes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "forms/cell_grid.h"
#include "forms/felder.h"
#include "forms/forms.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"

namespace {

class FieldDialogWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    start();
    // The main window is shown so the focus checks at the end of a test have a visible window to
    // land in.
    form1().show();
  }

  SetupState& s() { return app->state; }
  TForm2& dialog() { return *app->forms.Form2; }

  // Clicks CONF<line>; `user` acts on the dialog once it is shown. A dialog
  // the user left open is cancelled, so a failing test cannot hang.
  void Open(int line, const std::function<void(TForm2&)>& user) {
    // CONF is indexed from 0 while lines count from 1. The button is enabled first so the click is
    // not ignored.
    form1().CONF[line - 1]->setEnabled(true);
    QTimer::singleShot(0, [this, user] {
      TForm2& d = dialog();
      EXPECT_TRUE(d.isVisible());
      user(d);
      // Rejecting a dialog that is still open lets the modal click return, so a failed expectation
      // cannot hang the test.
      if (d.isVisible()) d.reject();
    });
    form1().CONF[line - 1]->click();
  }
};

TEST_F(FieldDialogWindow, ControlsFitTheDialogsFixedSize) {
  EXPECT_EQ(dialog().size(), QSize(288, 240));
  for (const QWidget* child : dialog().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(dialog().rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(FieldDialogWindow, ShowsTheFieldAndCutsTheTypedLength) {
  // The byte at 0x1C52 + 8 * (line - 1) caps the length for that line. The edit shows 20, not the
  // stored 30, and typing 25 is refused.
  s().DeviceImage[0x1C52 + 8 * 2] = 20;  // line 3, data set 0
  jix& c = s().Config;
  c.fieldType[2] = 1;
  c.fieldLength[2] = 30;
  c.fieldConversion[2] = 2;
  c.fieldOffset[2] = 17;
  c.fieldColumn[2] = 4;
  c.fieldRow[2] = 9;
  // Byte 0x80 is shown in FlatEdit3 through the code page as the euro sign.
  c.fieldDescription[2] = "Preis \x80";
  Open(3, [](TForm2& d) {
    EXPECT_EQ(d.FlatEdit1->text(), "20");
    EXPECT_TRUE(d.FlatEdit1->isEnabled());
    EXPECT_EQ(d.FlatEdit2->text(), "17");
    EXPECT_FALSE(d.FlatEdit2->isEnabled());
    EXPECT_EQ(d.FlatComboBox1->currentText(), "ASC II -> HEX");
    EXPECT_EQ(d.FlatComboBox2->currentIndex(), 1);
    EXPECT_FALSE(d.FlatComboBox1->isEnabled());
    EXPECT_EQ(d.FlatEdit3->text(), QString::fromUtf8("Preis €"));
    EXPECT_EQ(d.Label2->text(), "4");
    EXPECT_EQ(d.Label4->text(), "9");
    d.FlatEdit1->clear();
    QTest::keyClicks(d.FlatEdit1, "25");
    EXPECT_EQ(d.FlatEdit1->text(), "20");
    d.FlatEdit1->clear();
    QTest::keyClicks(d.FlatEdit1, "7");
    // Cancelling leaves Tag 0 and the stored length at 30, and clears fieldEnabled.
    d.SpeedButton1->click();
  });
  EXPECT_EQ(dialog().Tag, 0);
  EXPECT_EQ(c.fieldLength[2], 30);
  EXPECT_EQ(c.fieldEnabled[2], 0);
  EXPECT_EQ(form1().focusWidget(), form1().Edit1);
}

TEST_F(FieldDialogWindow, AcceptPlacesTheFieldAndTicksItsBox) {
  s().DeviceImage[0x1C52 + 8 * 5] = 12;  // line 6, data set 0
  s().Config.fieldType[5] = 0;
  Open(6, [](TForm2& d) {
    d.FlatEdit1->clear();
    QTest::keyClicks(d.FlatEdit1, "5");
    d.FlatEdit3->clear();
    QTest::keyClicks(d.FlatEdit3, "Betrag");
    d.SpeedButton2->click();
  });
  EXPECT_EQ(dialog().Tag, 6);
  const jix& c = s().Config;
  EXPECT_EQ(c.fieldLength[5], 5);
  EXPECT_EQ(c.fieldDescription[5], "Betrag");
  EXPECT_EQ(c.fieldPlaced[5], 1);
  EXPECT_EQ(c.cellField[4][0], 6);
  EXPECT_TRUE(form1().FlatCheckBox[5]->isChecked());
  EXPECT_EQ(form1().FlatCheckBox[5]->text(), "Betrag");
  const QImage shown = form1().Grid->grab().toImage();
  EXPECT_EQ(shown.pixelColor(16 * 4 + 3, 3), QColor(255, 0, 0));
}

TEST_F(FieldDialogWindow, ALimitOfZeroLeavesTheBoxUnticked) {
  s().Config.fieldType[0] = 0;
  s().Config.fieldLength[0] = 8;
  Open(1, [](TForm2& d) {
    QTest::keyClicks(d.FlatEdit1, "9");
    EXPECT_EQ(d.FlatEdit1->text(), "0");
    d.SpeedButton2->click();
  });
  EXPECT_EQ(dialog().Tag, 0);
  EXPECT_EQ(s().Config.fieldLength[0], 0);
  EXPECT_FALSE(form1().FlatCheckBox[0]->isChecked());
}

TEST_F(FieldDialogWindow, ALimitFromAnotherLineIsAppliedEvenToTheSameText) {
  s().DeviceImage[0x1C52 + 8 * 0] = 30;
  s().DeviceImage[0x1C52 + 8 * 1] = 20;
  s().Config.fieldLength[0] = 25;
  s().Config.fieldLength[1] = 25;
  Open(1, [](TForm2& d) { EXPECT_EQ(d.FlatEdit1->text(), "25"); });
  Open(2, [](TForm2& d) { EXPECT_EQ(d.FlatEdit1->text(), "20"); });
}

}  // namespace

namespace {

// Escape does not close this dialog. Only the buttons do, and the cancel button then gives Tag 0.
TEST_F(FieldDialogWindow, EscapeLeavesTheDialogOpen) {
  s().Config.fieldType[2] = 0;
  Open(3, [](TForm2& d) {
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.SpeedButton1->click();
  });
  EXPECT_EQ(dialog().Tag, 0);
}

}  // namespace

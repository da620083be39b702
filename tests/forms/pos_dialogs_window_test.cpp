/*
 * Tests of the POS dialog, TForm9, opened by the main window's POS1 menu item, and the extended
 * POS dialog, TForm12, opened from its SpeedButton3. Both are modal, so WhenShown queues a test's
 * steps to run inside the dialog's loop; for the extended dialog this nests, one queued step
 * running inside the POS dialog and the next inside the extended one. SpeedButton2 accepts (Tag
 * becomes 1) and SpeedButton1 cancels; results are checked in SetupState's PosSettings and Config.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "forms/forms.h"
#include "forms/pos.h"
#include "forms/pos_extd.h"
#include "model/setup_state.h"

namespace {

class PosDialogsWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    start();
    form1().show();
    messages.clear();  // the start-up's own message about the language file
    // A known unit message, so that the refused line count can be compared exactly.
    s().UnitMessage.pos = "max. 16 Zeilen";
  }

  SetupState& s() { return app->state; }
  TForm9& pos() { return *app->forms.Form9; }
  TForm12& extended() { return *app->forms.Form12; }

  // Runs `user` on a modal dialog once it is shown; a dialog left open is
  // cancelled, so a failing test cannot hang.
  static void WhenShown(QDialog* dialog, const std::function<void()>& user) {
    // No context object: the timer fires in whichever loop runs next, which is the modal loop the
    // caller starts right after.
    QTimer::singleShot(0, [dialog, user] {
      EXPECT_TRUE(dialog->isVisible());
      user();
      if (dialog->isVisible()) dialog->reject();
    });
  }

  void OpenPos(const std::function<void(TForm9&)>& user) {
    WhenShown(&pos(), [this, user] { user(pos()); });
    form1().POS1->trigger();
    EXPECT_FALSE(pos().isVisible());
  }

  // The extended dialog runs inside the POS dialog's loop; the POS dialog is then cancelled, so
  // whatever remains in Config was stored by the extended dialog alone.
  void OpenExtended(const std::function<void(TForm12&)>& user) {
    OpenPos([this, user](TForm9& d) {
      WhenShown(&extended(), [this, user] { user(extended()); });
      d.SpeedButton3->click();
      EXPECT_FALSE(extended().isVisible());
      d.SpeedButton1->click();
    });
  }

  static void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

// Index -1 means no entry selected; accepting all of this unchanged must store a record equal to
// the default PosSettingsRecord.
TEST_F(PosDialogsWindow, OpensWithTheInitialValuesAndAcceptingThemUnchangedKeepsThem) {
  OpenPos([](TForm9& d) {
    EXPECT_EQ(d.FlatEdit3->text(), "1");
    EXPECT_EQ(d.Lists[0]->currentIndex(), -1);
    EXPECT_EQ(d.Lists[1]->currentText(), "1");
    EXPECT_EQ(d.Lists[2]->currentText(), "ab");
    EXPECT_EQ(d.Lists[3]->currentText(), "Kein");
    EXPECT_EQ(d.Lists[4]->currentIndex(), -1);
    EXPECT_EQ(d.Lists[5]->currentText(), QString::fromUtf8("weiß"));
    EXPECT_FALSE(d.Lists[0]->isEditable());
    d.SpeedButton2->click();
    EXPECT_EQ(d.Tag, 1);
  });
  EXPECT_EQ(s().PosSettings, PosSettingsRecord{});
}

// The same inputs twice: cancelled, nothing is stored; accepted, "123" typed into FlatEdit3 ends
// as 12 because the field takes two characters.
TEST_F(PosDialogsWindow, AcceptStoresThroughTheOpenerAndCancelStoresNothing) {
  OpenPos([](TForm9& d) {
    Type(d.FlatEdit3, "123");  // two characters
    d.Lists[0]->setCurrentIndex(15);
    d.Lists[4]->setCurrentIndex(6);
    d.Lists[5]->setCurrentIndex(7);
    d.SpeedButton1->click();
  });
  EXPECT_EQ(s().PosSettings, PosSettingsRecord{});
  OpenPos([](TForm9& d) {
    Type(d.FlatEdit3, "123");
    d.Lists[0]->setCurrentIndex(15);
    d.Lists[4]->setCurrentIndex(6);
    d.Lists[5]->setCurrentIndex(7);
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().PosSettings, (PosSettingsRecord{12, 16, 1, 1, 0, 7, 7}));
}

// An empty or negative count keeps the dialog open without a message; only Lists[0] at index 15
// together with Lists[1] at index 1 gives "max. 16 Zeilen".
TEST_F(PosDialogsWindow, WrongInputKeepsTheDialogOpen) {
  OpenPos([this](TForm9& d) {
    Type(d.FlatEdit3, "");
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    Type(d.FlatEdit3, "-5");
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(messages.empty());
    Type(d.FlatEdit3, "7");
    d.Lists[0]->setCurrentIndex(15);
    d.Lists[1]->setCurrentIndex(1);
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages, std::vector<std::string>{"max. 16 Zeilen"});
    EXPECT_EQ(d.Tag, 0);
  });
  EXPECT_EQ(s().PosSettings, PosSettingsRecord{});
}

TEST_F(PosDialogsWindow, TheExtendedButtonFollowsTheImage) {
  OpenPos([](TForm9& d) { EXPECT_TRUE(d.SpeedButton3->isEnabled()); });
  s().posExtendedButtonEnabled = false;
  OpenPos([](TForm9& d) { EXPECT_FALSE(d.SpeedButton3->isEnabled()); });
}

// Typing "25" in Edit3 is stored as 20, Edit2 takes at most 28 characters, and each stored length
// follows its text, e.g. "TOTAL" gives 5.
TEST_F(PosDialogsWindow, ExtendedShowsConfigAndAcceptStoresIt) {
  jix& c = s().Config;
  c.posLimit40 = 1;
  c.posStartText = "STX";
  c.posStartLength = 3;
  c.posMaxSpaces = 4;
  c.posKeywordText[0] = "SUMME";
  c.posKeywordLength[0] = 5;
  c.posKeywordAction[0] = 1;
  OpenExtended([](TForm12& d) {
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.Edit1->text(), "STX");
    EXPECT_EQ(d.Edit3->text(), "4");
    EXPECT_TRUE(d.FlatRadioButton1->isChecked());
    EXPECT_TRUE(d.keywordButtons[0]->isChecked());
    EXPECT_EQ(d.Edit4->text(), "SUMME");
    EXPECT_TRUE(d.actionButtons[1]->isChecked());
    d.keywordButtons[2]->click();
    Type(d.Edit4, "TOTAL");
    d.actionButtons[5]->click();
    d.FlatRadioButton2->click();
    Type(d.Edit3, "25");
    Type(d.Edit2, QString(30, 'e'));
    EXPECT_EQ(d.Edit2->text().size(), 28);
    d.SpeedButton2->click();
  });
  EXPECT_EQ(c.posKeywordText[2], "TOTAL");
  EXPECT_EQ(c.posKeywordLength[2], 5);
  EXPECT_EQ(c.posKeywordAction[2], 5);
  EXPECT_EQ(c.posMaxSpaces, 20);
  EXPECT_EQ(c.posSpaceMode, 1);
  EXPECT_EQ(c.posEndText, std::string(28, 'e'));
  EXPECT_EQ(c.posEndLength, 28);
  EXPECT_TRUE(messages.empty());
}

// Switching keywords stores the edit text and action into the keyword left behind, and that stays
// even when the dialog is cancelled; a newly picked empty keyword shows an empty text and action
// 0.
TEST_F(PosDialogsWindow, ExtendedCancelKeepsOnlyWhatTheKeywordButtonsStored) {
  OpenExtended([](TForm12& d) {
    Type(d.Edit4, "BAR");
    d.actionButtons[2]->click();
    d.keywordButtons[3]->click();
    EXPECT_EQ(d.Edit4->text(), "");
    EXPECT_TRUE(d.actionButtons[0]->isChecked());
    Type(d.Edit4, "VERWORFEN");
    d.CheckBox2->click();
    d.SpeedButton1->click();
  });
  const jix& c = s().Config;
  EXPECT_EQ(c.posKeywordText[0], "BAR");
  EXPECT_EQ(c.posKeywordAction[0], 2);
  EXPECT_EQ(c.posKeywordText[3], "");
  EXPECT_EQ(c.posShowHeader, 0);
  OpenExtended([](TForm12& d) {
    EXPECT_TRUE(d.keywordButtons[0]->isChecked());
    EXPECT_FALSE(d.keywordButtons[3]->isChecked());
    EXPECT_EQ(d.Edit4->text(), "BAR");
    Type(d.Edit4, "BARGELD");
    // The second open shows "BAR" from slot 0; picking slot 1 then stores "BARGELD" into slot 0
    // and leaves slot 3 empty.
    d.keywordButtons[0]->click();  // already down: stores nothing, keeps the text
    EXPECT_EQ(d.Edit4->text(), "BARGELD");
    d.keywordButtons[1]->click();
  });
  EXPECT_EQ(c.posKeywordText[0], "BARGELD");
  EXPECT_EQ(c.posKeywordText[3], "");
}

// Characters typed one key at a time, each key's text as the keyboard gives it.
void TypeKeys(QLineEdit* edit, const QStringList& keys) {
  // Each key press carries its text directly with Qt::Key_unknown, so characters no test keyboard
  // produces still reach the edit's input filter.
  for (const QString& key : keys) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &press);
  }
}

// Characters the unit cannot hold are dropped one by one, here →, 😀 and Ā, while € stays and is
// stored as the single byte 0x80, giving a length of 6.
TEST_F(PosDialogsWindow, ExtendedTextsTakeOnlyCharactersTheUnitHolds) {
  OpenExtended([](TForm12& d) {
    d.Edit1->clear();
    TypeKeys(d.Edit1, {"a", QString::fromUtf8("€"), "b", QString::fromUtf8("→"), "c", QString::fromUtf8("😀"), "d",
                       QString::fromUtf8("Ā"), "e"});
    EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("a€bcde"));
    d.Edit4->clear();
    d.Edit4->insert("x\ty");  // a paste with a control character is refused whole
    EXPECT_EQ(d.Edit4->text(), "");
    d.Edit4->insert(QString::fromUtf8("Grüße"));
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().Config.posStartText,
            "a\x80"
            "bcde");
  EXPECT_EQ(s().Config.posStartLength, 6);
  // ü and ß are stored as one byte each, so "Grüße" has length 5.
  EXPECT_EQ(s().Config.posKeywordText[0],
            "Gr\xFC\xDF"
            "e");
  EXPECT_EQ(s().Config.posKeywordLength[0], 5);
}

// Action 12 matches none of the buttons, so none is checked, and accepting keeps 12 instead of
// storing an action from the buttons.
TEST_F(PosDialogsWindow, ExtendedShowsNoActionForOneOutsideTheButtons) {
  s().Config.posKeywordAction[0] = 12;
  OpenExtended([](TForm12& d) {
    for (const QRadioButton* action : d.actionButtons) EXPECT_FALSE(action->isChecked());
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().Config.posKeywordAction[0], 12);
}

TEST_F(PosDialogsWindow, ControlsLieInsideTheirWindows) {
  for (QWidget* d : std::initializer_list<QWidget*>{&pos(), &extended()})
    for (const QWidget* child : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(d->rect().contains(child->geometry()))
          << d->objectName().toStdString() << " " << child->objectName().toStdString();
  // The POS dialog has a fixed size while the extended one can be resized; every direct child of
  // either must lie inside it.
  EXPECT_EQ(pos().minimumSize(), pos().maximumSize());
  EXPECT_NE(extended().minimumSize(), extended().maximumSize());
}

}  // namespace

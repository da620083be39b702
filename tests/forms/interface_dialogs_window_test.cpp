/*
 * Drives the hold-times, interface and send-data dialogs through their main-window menu actions
 * and checks what reaches the shared SetupState configuration and the main window's labels. Every
 * test goes through Open, which queues the simulated user on a zero-delay timer before triggering
 * the action, so those steps run inside the dialog's modal loop. After the loop ends, the dialog
 * must be hidden. Type replaces an edit's text by keystrokes, so typing limits apply. The fixture
 * clears messages after start-up, so later expectations see only the dialogs' own messages.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "forms/datasend.h"
#include "forms/forms.h"
#include "forms/haltezeit.h"
#include "forms/schnittstelle.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"

// The hold-times, unit interface and send-data dialogs opened from the menu.
namespace {

class InterfaceDialogsWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The forms are reached through app, which start sets up, so start must come before form1() is
    // used.
    start();
    form1().show();
    messages.clear();  // the start-up's own message about the language file
  }

  SetupState& s() { return app->state; }

  // Triggers the menu item; `user` acts on the dialog once it is shown. A
  // dialog left open is cancelled, so a failing test cannot hang.
  template <typename Dialog>
  void Open(QAction* item, Dialog* dialog, const std::function<void(Dialog&)>& user) {
    // Queued before the trigger, the callback runs once the dialog's modal loop processes events,
    // which is when the dialog can be checked as visible and modal.
    QTimer::singleShot(0, [dialog, user] {
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_TRUE(dialog->isModal());
      user(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    item->trigger();
    // The trigger returns only after the modal loop ends, so the dialog must be hidden by now.
    EXPECT_FALSE(dialog->isVisible());
  }

  // Keystrokes rather than setText, so the edit's length limit and input checks act as they would
  // for a user.
  static void Type(QLineEdit* edit, const char* text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

TEST_F(InterfaceDialogsWindow, HoldTimesShowStoreAndRefreshTheLabels) {
  s().Config.holdTimeData = 7;
  s().Config.holdTimeRelay = 250;
  Open<TForm4>(form1().Halte1, app->forms.Form4, [](TForm4& d) {
    EXPECT_EQ(d.FlatEdit1->text(), "7");
    EXPECT_EQ(d.FlatEdit2->text(), "250");
    Type(d.FlatEdit1, "1234");  // the edit takes three characters
    EXPECT_EQ(d.FlatEdit1->text(), "123");
    Type(d.FlatEdit2, "-12");
    // On this dialog SpeedButton1 accepts and SpeedButton2 cancels; the interface dialog has them
    // the other way round.
    d.SpeedButton1->click();
  });
  EXPECT_EQ(s().Config.holdTimeData, 123);
  // Typing "-12" ends with the relay time stored as 0 and shown as "0".
  EXPECT_EQ(s().Config.holdTimeRelay, 0);
  EXPECT_EQ(form1().Label25->text(), "123");
  EXPECT_EQ(form1().Label28->text(), "0");
}

TEST_F(InterfaceDialogsWindow, CancelledHoldTimesStoreNothingButTheLabelsAreRefreshed) {
  form1().Label25->setText("stale");
  Open<TForm4>(form1().Halte1, app->forms.Form4, [](TForm4& d) {
    Type(d.FlatEdit1, "9");
    d.SpeedButton2->click();
  });
  // No value was set, so 3 is what start-up left; the cancel still rewrites the label from it,
  // replacing "stale".
  EXPECT_EQ(s().Config.holdTimeData, 3);
  EXPECT_EQ(form1().Label25->text(), "3");
}

TEST_F(InterfaceDialogsWindow, InterfaceShowsPositionsStoresChoicesAndRefreshesTheLabels) {
  s().Config.handshakeIndex = 1;
  s().Config.dataFormatIndex = 7;  // outside the list, as a file can bring it
  Open<TForm5>(form1().RS2322, app->forms.Form5, [](TForm5& d) {
    EXPECT_EQ(d.FlatComboBox1->currentText(), "RTS/CTS");
    // Stored index 7 matches no list entry, so the list shows no selection.
    EXPECT_EQ(d.FlatComboBox2->currentIndex(), -1);
    EXPECT_EQ(d.FlatComboBox3->currentText(), "    9600");
    EXPECT_TRUE(d.FlatComboBox3->isEditable());
    d.FlatComboBox1->setCurrentIndex(0);
    d.FlatComboBox3->setCurrentIndex(9);
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().Config.handshakeIndex, 0);
  // With nothing chosen in the data-format list, the accept leaves the out-of-range 7 in place.
  EXPECT_EQ(s().Config.dataFormatIndex, 7);
  EXPECT_EQ(s().Config.baudIndex, 9);
  EXPECT_EQ(form1().Label19->text(), "none");
  EXPECT_EQ(form1().Label23->text(), "115200");
}

TEST_F(InterfaceDialogsWindow, TypedListTextsCountOnlyWhenTheyAreEntries) {
  Open<TForm5>(form1().RS2322, app->forms.Form5, [](TForm5& d) {
    d.FlatComboBox2->lineEdit()->clear();
    QTest::keyClicks(d.FlatComboBox2->lineEdit(), "7 odd");
    d.FlatComboBox3->lineEdit()->clear();
    QTest::keyClicks(d.FlatComboBox3->lineEdit(), "31250");
    QTest::keyClick(d.FlatComboBox3->lineEdit(), Qt::Key_Return);
    d.SpeedButton2->click();
  });
  // "7 odd" matches an entry's text, so its index 1 is stored.
  EXPECT_EQ(s().Config.dataFormatIndex, 1);
  // "31250" matches no entry, and Return added no item either: the list still holds 10 entries and
  // the label still reads 9600.
  EXPECT_EQ(s().Config.baudIndex, 3);  // no entry: kept, never -1
  EXPECT_EQ(app->forms.Form5->FlatComboBox3->count(), 10);
  EXPECT_EQ(form1().Label23->text(), "9600");
}

TEST_F(InterfaceDialogsWindow, CancelledInterfaceStoresNothingButTheLabelsAreRefreshed) {
  form1().Label19->setText("stale");
  Open<TForm5>(form1().RS2322, app->forms.Form5, [](TForm5& d) {
    d.FlatComboBox1->setCurrentIndex(1);
    d.SpeedButton1->click();
  });
  EXPECT_EQ(s().Config.handshakeIndex, 0);
  EXPECT_EQ(form1().Label19->text(), "none");
}

TEST_F(InterfaceDialogsWindow, SendDataOpensWithNoBaudBeforeAnythingIsLoaded) {
  Open<TForm11>(form1().Datensenden1, app->forms.Form11, [](TForm11& d) {
    EXPECT_FALSE(d.FlatCheckBox1->isChecked());
    // A zero baud code names no list entry, so nothing is selected and the accept stores 0 again.
    EXPECT_EQ(d.FlatComboBox3->currentIndex(), -1);
    EXPECT_EQ(d.FlatComboBox3->currentText(), "");
    EXPECT_EQ(d.FlatEdit1->text(), "0");
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().Config.sendBaudCode, 0);
}

// The check box and baud rate are stored before the codes are checked, so a
// cancel after a rejected accept keeps them; the codes stay as they were.
TEST_F(InterfaceDialogsWindow, RejectedSendDataShowsTheMessageStaysOpenAndCancelKeepsCheckBoxAndBaud) {
  s().UnitMessage.datasend = "Wert 0..255";
  s().Config.sendBaudCode = '3';
  s().Config.sendBefore = 2;
  s().Config.sendAfter = 3;
  Open<TForm11>(form1().Datensenden1, app->forms.Form11, [this](TForm11& d) {
    EXPECT_EQ(d.FlatComboBox3->currentText(), "    9600");
    d.FlatCheckBox1->setChecked(true);
    d.FlatComboBox3->setCurrentIndex(9);
    // 256 lies outside the range the message names, so the accept is refused and the message from
    // UnitMessage.datasend is shown.
    Type(d.FlatEdit1, "256");
    Type(d.FlatEdit2, "10");
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages, std::vector<std::string>{"Wert 0..255"});
    d.SpeedButton1->click();
  });
  const jix& c = s().Config;
  EXPECT_EQ(c.sendEnabled, 1);
  // The baud code is the chosen list index as a digit character: index 9 gives '9' (57), index 0
  // gives '0' (48), and '3' showed "    9600" above.
  EXPECT_EQ(c.sendBaudCode, 57);
  EXPECT_EQ(c.sendBefore, 2);
  EXPECT_EQ(c.sendAfter, 3);
  Open<TForm11>(form1().Datensenden1, app->forms.Form11, [](TForm11& d) {
    EXPECT_TRUE(d.FlatCheckBox1->isChecked());
    EXPECT_EQ(d.FlatComboBox3->currentText(), "115200");
    // The edits reload from the stored 2 and 3, not from the refused 256 and 10.
    EXPECT_EQ(d.FlatEdit1->text(), "2");
    EXPECT_EQ(d.FlatEdit2->text(), "3");
    d.FlatCheckBox1->setChecked(false);
    d.FlatComboBox3->setCurrentIndex(0);
    Type(d.FlatEdit1, "13");
    Type(d.FlatEdit2, "10");
    d.SpeedButton2->click();
  });
  EXPECT_EQ(c.sendEnabled, 0);
  EXPECT_EQ(c.sendBaudCode, 48);
  EXPECT_EQ(c.sendBefore, 13);
  EXPECT_EQ(c.sendAfter, 10);
}

TEST_F(InterfaceDialogsWindow, AnEditShowsAStoredValueLongerThanItsTypingLimitWhole) {
  s().Config.sendBefore = 1000;  // as a configuration file can bring it
  Open<TForm11>(form1().Datensenden1, app->forms.Form11, [this](TForm11& d) {
    EXPECT_EQ(d.FlatEdit1->text(), "1000");
    d.SpeedButton2->click();
    // 1000 is refused like any out-of-range value, so the dialog stays open with one message and
    // the stored value is untouched.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.size(), 1u);
  });
  EXPECT_EQ(s().Config.sendBefore, 1000);
}

// Hold-times and interface dialogs can be resized and carry a maximize hint; send-data has a fixed
// size; no direct child of any of the three may extend past its dialog.
TEST_F(InterfaceDialogsWindow, TheDialogsHaveTheirWindowKinds) {
  for (QWidget* d : std::initializer_list<QWidget*>{app->forms.Form4, app->forms.Form5}) {
    EXPECT_NE(d->minimumSize(), d->maximumSize()) << d->objectName().toStdString();
    EXPECT_TRUE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
  }
  TForm11& send = *app->forms.Form11;
  EXPECT_EQ(send.minimumSize(), send.maximumSize());
  for (QWidget* d : std::initializer_list<QWidget*>{app->forms.Form4, app->forms.Form5, app->forms.Form11})
    for (const QWidget* child : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(d->rect().contains(child->geometry()))
          << d->objectName().toStdString() << " " << child->objectName().toStdString();
}

}  // namespace

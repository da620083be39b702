/*
 * Tests of the IP address dialog, TForm8, opened through the main window's IPAdresse1 menu item.
 * The dialog is modal and its trigger returns only once the dialog has closed, so Open queues each
 * test's steps on a zero timer that fires inside the dialog's own loop and cancels the dialog if
 * the steps leave it open. Accepting stores the address, port and net mask in SetupState and
 * updates the main window's labels; messages collects what the dialog reports.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app_fixture.h"
#include "forms/forms.h"
#include "forms/ip.h"
#include "model/setup_state.h"

namespace {

class NetworkDialogWindow : public AppFixture {
 protected:
  // A known unit message, so that tests can compare the exact text shown for a wrong octet.
  void SetUp() override {
    AppFixture::SetUp();
    start();
    form1().show();
    messages.clear();  // the start-up's own message about the language file
    s().UnitMessage.ip = "0..255";
  }

  SetupState& s() { return app->state; }
  TForm8& dialog() { return *app->forms.Form8; }

  // The visibility check after trigger confirms the dialog ran modally and has ended.
  void Open(const std::function<void(TForm8&)>& user) {
    QTimer::singleShot(0, [this, user] {
      EXPECT_TRUE(dialog().isVisible());
      user(dialog());
      if (dialog().isVisible()) dialog().reject();
    });
    form1().IPAdresse1->trigger();
    EXPECT_FALSE(dialog().isVisible());
  }

  // keyClicks sends real key input, so the edit's limits apply: "12345" typed into FlatEdit5 ends
  // as "1234", while setText would bypass them.
  static void Type(QLineEdit* edit, const char* text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

// Port 1234 goes to PortBytes as two decimal pairs, 1234 / 100 = 12 and 1234 % 100 = 34; Label32
// shows "010" as typed while the stored octet is 10.
TEST_F(NetworkDialogWindow, AcceptStoresThroughTheOpenerAndSetsTheLabels) {
  s().Config.ipAddress = {10, 1, 2, 3};
  s().Config.ipPort = 80;
  Open([](TForm8& d) {
    EXPECT_EQ(d.IpEdits[0]->text(), "10");
    EXPECT_EQ(d.IpEdits[3]->text(), "3");
    EXPECT_EQ(d.FlatEdit5->text(), "80");
    EXPECT_FALSE(d.Label3->isVisible());
    EXPECT_EQ(d.Tag, 0);
    Type(d.IpEdits[0], "010");
    Type(d.FlatEdit5, "12345");  // four characters
    d.SpeedButton2->click();
    EXPECT_EQ(d.Tag, 1);
  });
  EXPECT_EQ(s().Config.ipAddress[0], 10);
  EXPECT_EQ(s().Config.ipPort, 1234);
  EXPECT_EQ(s().PortBytes, (std::array<uint8_t, 2>{12, 34}));
  EXPECT_EQ(form1().Label32->text(), "010.1.2.3");
  EXPECT_EQ(form1().Label34->text(), "1234");
  EXPECT_TRUE(messages.empty());
}

// Both 256 and -1 are refused with the same message and keep the dialog open; cancelling
// afterwards leaves the address at 0.0.0.0.
TEST_F(NetworkDialogWindow, AWrongOctetShowsTheMessageKeepsTheDialogOpenAndCancelStoresNothing) {
  Open([this](TForm8& d) {
    Type(d.IpEdits[2], "256");
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    Type(d.IpEdits[2], "-1");
    d.SpeedButton2->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages, (std::vector<std::string>{"0..255", "0..255"}));
    EXPECT_EQ(d.Tag, 0);
    d.SpeedButton1->click();
  });
  EXPECT_EQ(s().Config.ipAddress, (Arr<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(form1().Label32->text(), "0.0.0.0");
}

// While the net mask row is hidden its fields are not checked, so 999 passes and is stored
// unchanged; once shown, 999 gives one message and the dialog stays open until the field holds 0.
TEST_F(NetworkDialogWindow, TheNetMaskRowFollowsTheImageAndIsCheckedOnlyWhenShown) {
  s().Config.netMask = {255, 255, 0, 999};  // as a configuration file can bring it
  Open([](TForm8& d) {
    EXPECT_EQ(d.MaskEdits[3]->text(), "999");
    d.SpeedButton2->click();
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().Config.netMask[3], 999);  // hidden: kept as it was

  s().netMaskRowVisible = true;
  Open([this](TForm8& d) {
    EXPECT_TRUE(d.Label3->isVisible());
    EXPECT_TRUE(d.MaskEdits[0]->isVisible());
    d.SpeedButton2->click();
    EXPECT_EQ(messages.size(), 1u);
    Type(d.MaskEdits[3], "0");
    d.SpeedButton2->click();
  });
  EXPECT_EQ(s().Config.netMask, (Arr<int32_t, 4>{255, 255, 0, 0}));
}

// Unlike the main window, the minimum and maximum sizes differ, so the user can resize this
// dialog; its direct children must still lie inside it.
TEST_F(NetworkDialogWindow, ASizeableWindowWithACloseBoxOnly) {
  EXPECT_NE(dialog().minimumSize(), dialog().maximumSize());
  EXPECT_TRUE(dialog().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMaximizeButtonHint);
  for (const QWidget* child : dialog().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(dialog().rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(NetworkDialogWindow, TabRunsThroughTheAddressThePortThenTheNetMask) {
  TForm8& d = dialog();
  std::vector<QWidget*> edits;
  QWidget* w = d.IpEdits[0];
  // Follows the focus chain until it comes back to the first octet, keeping only line edits, which
  // gives the Tab order of all nine fields.
  do {
    if (qobject_cast<QLineEdit*>(w)) edits.push_back(w);
    w = w->nextInFocusChain();
  } while (w != d.IpEdits[0]);
  const std::vector<QWidget*> expected{d.IpEdits[0],   d.IpEdits[1],   d.IpEdits[2],   d.IpEdits[3],  d.FlatEdit5,
                                       d.MaskEdits[0], d.MaskEdits[1], d.MaskEdits[2], d.MaskEdits[3]};
  EXPECT_EQ(edits, expected);
}

}  // namespace

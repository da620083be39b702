/*
 * Tests of the main form, TForm1, as AppFixture builds it: its fixed window, where its group
 * boxes, buttons and check boxes stand, the captions of its labels and menus, and how values pass
 * between SetupState and the widgets in both directions. Every test calls start() first, then
 * reaches the form through form1() and the model through app->state. The last two tests point
 * QVX_SERIAL_PORT at a pseudo-terminal, open the port and run the application's event loop, with a
 * LoopWatchdog so that a loop that does not end turns into a failure.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "app_fixture.h"
#include "forms/forms.h"
#include "platform/flat_check_box.h"
#include "pty.h"
#include "scoped_env.h"

namespace {

// Ends a loop that should have ended on its own with 1, so the test fails
// instead of hanging; it goes with its test and cannot end a later test's loop.
class LoopWatchdog {
 public:
  // Single-shot, so exit(1) is posted at most once, after 60000 ms (one minute); a loop ended this
  // way returns 1 from exec, which the closing tests' EXPECT_EQ against 0 reports.
  LoopWatchdog() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timer_.start(60000);
  }

 private:
  QTimer timer_;
};

}  // namespace

using MainWindow = AppFixture;

// Equal minimum and maximum sizes are what make the border fixed; the window flags leave only the
// close box.
TEST_F(MainWindow, CaptionClientAreaAndFixedBorder) {
  start();
  TForm1& w = form1();
  EXPECT_TRUE(w.windowTitle().startsWith("QVX Velmora - Setup   V1.15   "));
  w.show();
  // Measured after show(), once the main window has placed its central widget below the menu bar.
  EXPECT_EQ(w.centralWidget()->size(), QSize(897, 589));
  EXPECT_EQ(w.centralWidget()->geometry().top(), w.menuBar()->height());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(QFontInfo(w.font()).fixedPitch());
}

// Each rectangle is in the central widget's coordinates, since every area must have that widget as
// its parent.
TEST_F(MainWindow, AreasStandWhereTheLayoutPutsThem) {
  start();
  struct Area {
    const char* name;
    QRect where;
  } areas[] = {
      {"GroupBox1", {14, 16, 656, 508}},  {"GroupBox2", {680, 56, 201, 465}},
      {"GroupBox3", {14, 528, 656, 49}},  {"GroupBox4", {680, 528, 201, 49}},
      {"Edit1", {0, 0, 1, 1}},
  };
  for (const Area& a : areas) {
    auto* widget = form1().findChild<QWidget*>(a.name);
    ASSERT_NE(widget, nullptr) << a.name;
    EXPECT_EQ(widget->parentWidget(), form1().centralWidget()) << a.name;
    EXPECT_EQ(widget->geometry(), a.where) << a.name;
  }
  EXPECT_EQ(form1().GroupBox4->title(), " Haltezeiten ");
  // The grid is one painted widget, not 640 panels.
  ASSERT_EQ(form1().GroupBox1->children().size(), 1);
  EXPECT_EQ(form1().GroupBox1->children()[0]->objectName(), "CellGrid");
}

// CONF1 to CONF16 belong to GroupBox2, and FlatCheckBox1 to FlatCheckBox19 must all exist by name;
// the arrays CONF, FlatCheckBox and SpeedButton are read as well as the named members.
TEST_F(MainWindow, FieldLinesAndDataSetButtonsCarryTheirNames) {
  start();
  TForm1& w = form1();
  for (int n = 1; n <= 16; ++n) {
    auto* conf = w.findChild<QPushButton*>(QString("CONF%1").arg(n));
    ASSERT_NE(conf, nullptr) << n;
    EXPECT_EQ(conf->parentWidget(), w.GroupBox2);
  }
  for (int n = 1; n <= 19; ++n)
    EXPECT_NE(w.findChild<TFlatCheckBox*>(QString("FlatCheckBox%1").arg(n)), nullptr) << n;
  EXPECT_EQ(w.FlatCheckBox[16]->text(), "Datum");
  EXPECT_EQ(w.FlatCheckBox[17]->text(), "Uhrzeit");
  EXPECT_EQ(w.FlatCheckBox19->text(), "automatische Sommer- / Winterzeit");
  EXPECT_TRUE(w.FlatCheckBox19->isChecked());
  EXPECT_EQ(w.Label30->text(), "Datensatz");
  // Of the four data set buttons only the first starts checked and enabled; all share top 32 and
  // fit between x 688 and 871, a strip 184 pixels wide.
  for (int k = 0; k < 4; ++k) {
    auto* button = w.findChild<QToolButton*>(QString("SpeedButton%1").arg(k + 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::number(k + 1));
    EXPECT_EQ(button->isChecked(), k == 0);
    EXPECT_EQ(button->isEnabled(), k == 0);
    EXPECT_EQ(button->geometry().top(), 32);
    EXPECT_GE(button->geometry().left(), 688);
    EXPECT_LE(button->geometry().right(), 871);
  }
}

// The same start-up state as seen from the model: kDataSetButtonBase and kFieldBoxBase are offsets
// into one LineControls array, one entry per control.
TEST_F(MainWindow, TheWindowStartsWithTheModelsLineControls) {
  start();
  const LineControls& c = app->state.lineControls;
  EXPECT_EQ(c[kDataSetButtonBase + 0], (LineControl{true, true, "1"}));
  for (int k = 1; k < 4; ++k)
    EXPECT_EQ(c[kDataSetButtonBase + k], (LineControl{false, false, std::to_string(k + 1)}));
  EXPECT_EQ(c[kFieldBoxBase + 16].caption, "Datum");
  EXPECT_EQ(c[kFieldBoxBase + 17].caption, "Uhrzeit");
  EXPECT_TRUE(app->state.dstBoxChecked);
  // All sixteen line buttons and line boxes start disabled, while box 16 ("Datum") starts enabled.
  for (int line = 0; line < 16; ++line) {
    EXPECT_FALSE(form1().CONF[line]->isEnabled());
    EXPECT_FALSE(form1().FlatCheckBox[line]->isEnabled());
  }
  EXPECT_TRUE(form1().FlatCheckBox[16]->isEnabled());
  EXPECT_FALSE(form1().SpeedButton[1]->isEnabled());
}

// Each caption is compared exactly, trailing blanks included; the value labels belong to the two
// lower group boxes, not to the form.
TEST_F(MainWindow, StatusLabelsCarryTheirNames) {
  start();
  const std::pair<const char*, const char*> captions[] = {
      {"Label18", "Handshake : "}, {"Label20", "Datenformat : "}, {"Label22", "Baudrate : "},
      {"Label31", "IP :"},         {"Label33", "Port :"},        {"Label24", "Daten : "},
      {"Label26", "s"},            {"Label27", "Relais :"},      {"Label29", "s"},
  };
  for (const auto& [name, text] : captions) {
    auto* label = form1().findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text) << name;
  }
  for (const char* name : {"Label19", "Label21", "Label23", "Label32", "Label34"})
    EXPECT_EQ(form1().findChild<QLabel*>(name)->parentWidget(), form1().GroupBox3) << name;
  for (const char* name : {"Label25", "Label28"})
    EXPECT_EQ(form1().findChild<QLabel*>(name)->parentWidget(), form1().GroupBox4) << name;
}

namespace {

// The width a text takes on a screen of 96 dots per inch, the common desktop
// setting: the offscreen platform draws at a lower one, where a cut-off text
// would still seem to fit.
int DesktopWidth(const QLabel* label, const QString& text) {
  // Points to pixels at 96 dpi: a 9-point font gives qRound(9 * 96 / 72) = 12 pixels, measured
  // with QFontMetrics at that size instead of the offscreen screen's own resolution.
  QFont font = label->font();
  font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
  return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

// The widest value each label can get shows whole and keeps a blank's width
// from the label after it, and no label runs into another or out of its group.
TEST_F(MainWindow, StatusLabelsShowTheirWidestValuesWhole) {
  start();
  TForm1& w = form1();
  w.show();
  const std::pair<QLabel*, QString> widest[] = {
      {w.Label25, "255"}, {w.Label28, "255"}, {w.Label32, "255.255.255.255"}, {w.Label34, "9999"},
      {w.Label23, "115200"}, {w.Label19, "RTS/CTS"}, {w.Label21, "8 even"},
  };
  for (const auto& [label, text] : widest) {
    label->setText(text);
    EXPECT_GE(label->width(), DesktopWidth(label, text + ' ')) << label->objectName().toStdString();
  }
  for (QGroupBox* group : {w.GroupBox3, w.GroupBox4}) {
    const QList<QLabel*> labels = group->findChildren<QLabel*>();
    for (QLabel* label : labels) {
      const QString name = label->objectName();
      // The one-pixel inset keeps each label off the group's border line; the loop below it then
      // checks every pair of labels in the same group for overlap.
      EXPECT_TRUE(group->rect().adjusted(1, 1, -1, -1).contains(label->geometry())) << name.toStdString();
      EXPECT_GE(label->width(), DesktopWidth(label, label->text())) << name.toStdString();
      for (QLabel* other : labels) {
        if (other == label) continue;
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << name.toStdString() << " " << other->objectName().toStdString();
      }
    }
  }
}

// Top-level entries are checked in order: a submenu is known by its menu's object name, a plain
// item such as "P1" by its action's name.
TEST_F(MainWindow, MenuBarHoldsEveryItemInOrder) {
  start();
  struct Entry {
    const char* name;
    const char* caption;
  };
  const QList<QAction*> bar = form1().menuBar()->actions();
  const Entry top[] = {{"Datei", "&Datei"},       {"RS2321", "&PC Comport"},
                       {"Netzwerk1", "&QVX Interface"}, {"POS1", "&POS         "},
                       {"jix1", "&VQ   "},        {"Expert1", "&System"},
                       {"P1", "Priv. Zone"}};
  ASSERT_EQ(bar.size(), std::size(top));
  for (size_t i = 0; i < std::size(top); ++i) {
    QAction* action = bar[int(i)];
    const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
    EXPECT_EQ(name, top[i].name);
    EXPECT_EQ(action->text(), top[i].caption) << top[i].name;
    // Only "Expert1" (the "&System" menu) starts hidden; every other top-level entry is visible.
    EXPECT_EQ(action->isVisible(), std::string(top[i].name) != "Expert1") << top[i].name;
  }
  const std::pair<const char*, std::vector<Entry>> menus[] = {
      {"Datei", {{"oeffnen1", "\u00D6&ffnen..."}, {"Speichernunter1", "Speichern &unter..."},
                 {"Beenden1", "B&eenden"}}},
      {"Netzwerk1", {{"Halte1", "Haltezeiten"}, {"RS2322", "RS232"}, {"", ""},
                     {"IPAdresse1", "&IP Adresse"}, {"", ""}, {"Datensenden1", "Daten senden"}}},
      {"jix1", {{"", ""}, {"Einlesen1", "Aus VQ einlesen"}, {"", ""}, {"tt1", "Programmieren"},
                {"QVXUhrsetzen1", "Datum/Uhrzeit setzen"}, {"", ""}, {"JIXInfo1", "VQ - Info"}}},
      {"Expert1", {{"Zeichensatzladen1", "&Zeichensatz laden"}, {"", ""},
                   {"Videosignal1", "&Videosignal"}, {"", ""}, {"Firmware1", "&Firmware"},
                   {"SetAVRFuses1", "&Set AVR-Fuses"}}},
  };
  for (const auto& [menuName, items] : menus) {
    auto* menu = form1().findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr) << menuName;
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), int(items.size())) << menuName;
    for (size_t i = 0; i < items.size(); ++i) {
      // An entry with an empty name marks a separator, so the expected list gives separator
      // positions as well as items.
      const bool separator = items[i].name[0] == '\0';
      EXPECT_EQ(actions[int(i)]->isSeparator(), separator) << menuName << i;
      if (separator) continue;
      EXPECT_EQ(actions[int(i)]->objectName(), items[i].name);
      EXPECT_EQ(actions[int(i)]->text(), QString::fromUtf8(items[i].caption)) << items[i].name;
    }
  }
}

// The eight label strings map in order to Label19, 21, 23, 32, 34, 25, 28 and the GroupBox3 title;
// "\xE4" and "\xFC" are Windows-1252 bytes, which must come out as ä and ü.
TEST_F(MainWindow, RefreshShowsTheModelWithoutRunningTheHandlers) {
  start();
  TForm1& w = form1();
  SetupState& s = app->state;
  s.labels = {"RTS/CTS", "7 odd", "115200", "10.0.0.1", "80", "5", "7", "X:\xE4.qvx ------- "};
  for (int i = 0; i < 16; ++i) s.lineControls[kLineButtonBase + i].enabled = i % 2 == 0;
  s.lineControls[kFieldBoxBase + 0] = {true, true, "Kasse \xFC"};
  s.lineControls[kFieldBoxBase + 1] = {false, false, ""};
  // An empty caption in the model leaves box 16 showing "Datum", as checked below.
  s.lineControls[kFieldBoxBase + 16] = {true, true, ""};
  s.lineControls[kDataSetButtonBase + 0] = {true, false, "1"};
  s.lineControls[kDataSetButtonBase + 2] = {true, true, "3"};
  s.dstBoxChecked = false;
  // TFlatCheckBox emits Click on any change of state, even one made by setChecked, so refresh must
  // set the boxes another way; box 0 changes to checked here yet no Click may follow.
  QSignalSpy box1(w.FlatCheckBox[0], &TFlatCheckBox::Click);
  QSignalSpy box19(w.FlatCheckBox19, &TFlatCheckBox::Click);

  w.refreshFromModel();

  EXPECT_EQ(w.Label19->text(), "RTS/CTS");
  EXPECT_EQ(w.Label21->text(), "7 odd");
  EXPECT_EQ(w.Label23->text(), "115200");
  EXPECT_EQ(w.Label32->text(), "10.0.0.1");
  EXPECT_EQ(w.Label34->text(), "80");
  EXPECT_EQ(w.Label25->text(), "5");
  EXPECT_EQ(w.Label28->text(), "7");
  EXPECT_EQ(w.GroupBox3->title(), QString::fromUtf8("X:\u00E4.qvx ------- "));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(w.CONF[i]->isEnabled(), i % 2 == 0) << i;
  EXPECT_TRUE(w.FlatCheckBox[0]->isChecked());
  EXPECT_EQ(w.FlatCheckBox[0]->text(), QString::fromUtf8("Kasse \u00FC"));
  EXPECT_FALSE(w.FlatCheckBox[1]->isEnabled());
  EXPECT_TRUE(w.FlatCheckBox[16]->isChecked());
  EXPECT_EQ(w.FlatCheckBox[16]->text(), "Datum");
  EXPECT_TRUE(w.SpeedButton[2]->isChecked());
  EXPECT_FALSE(w.SpeedButton[0]->isChecked());
  EXPECT_FALSE(w.FlatCheckBox19->isChecked());
  EXPECT_EQ(box1.count(), 0);
  EXPECT_EQ(box19.count(), 0);
}

// The controls start disabled, and a click on a disabled Qt button does nothing, so each is
// enabled first.
TEST_F(MainWindow, UserChangesReachTheModel) {
  start();
  TForm1& w = form1();
  w.FlatCheckBox[3]->setEnabled(true);  // as a data set with a field on line 4 leaves it
  w.FlatCheckBox[3]->click();
  EXPECT_TRUE(app->state.lineControls[kFieldBoxBase + 3].checked);
  w.FlatCheckBox19->click();
  EXPECT_FALSE(app->state.dstBoxChecked);
  w.SpeedButton[1]->setEnabled(true);
  // Picking the second data set button clears the first one in the model, so only one data set is
  // checked at a time.
  w.SpeedButton[1]->click();
  EXPECT_FALSE(app->state.lineControls[kDataSetButtonBase + 0].checked);
  EXPECT_TRUE(app->state.lineControls[kDataSetButtonBase + 1].checked);
}

// Closing the window must both close the serial port and let exec return 0.
TEST_F(MainWindow, ClosingTheMainWindowSwitchesTheSerialPortOffAndEndsTheLoop) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const ScopedEnv env("QVX_SERIAL_PORT", pty.path().c_str());
  start();
  app->ShowMainWindow();
  ASSERT_TRUE(app->Serial1.setActive(true));
  // A zero timer runs only once exec below has started the loop, so the close happens inside it.
  QTimer::singleShot(0, &form1(), [this] { form1().close(); });
  const LoopWatchdog watchdog;
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(app->Serial1.isActive());
}

// Beenden ends the loop with 0 as well, but leaves the port open, which shows the close handler
// did not run.
TEST_F(MainWindow, BeendenEndsTheLoopWithoutTheCloseHandler) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const ScopedEnv env("QVX_SERIAL_PORT", pty.path().c_str());
  start();
  app->ShowMainWindow();
  ASSERT_TRUE(app->Serial1.setActive(true));
  QTimer::singleShot(0, &form1(), [this] { form1().Beenden1->trigger(); });
  const LoopWatchdog watchdog;
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(app->Serial1.isActive());
}

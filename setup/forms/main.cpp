/*
 * Builds the main window in code at fixed pixel positions: a fixed-size client holding the grid
 * group, sixteen field lines with buttons and check boxes, the data-set buttons, two status groups
 * and the menu bar. Each widget gets the object name the language file uses to find it. The
 * constructor creates Edit1 before buildGrid, which installs its event filter on it, and finishes
 * with refreshFromModel so the controls show the model. Lambdas capture the row index so one slot
 * serves every row. Closing the window stops the serial port and ends the event loop.
 */
#include "forms/main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "forms/main_link.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"
#include "platform/ser_ext_dlg.h"
#include "platform/serial.h"
#include "platform/text_codec.h"

const char* const kMainWindowCaption = "QVX Velmora - Setup   V1.15   2010";

namespace {

// Client-area size in pixels; all geometries below are relative to it or to their group.
constexpr int kClientWidth = 897;
constexpr int kClientHeight = 589;
constexpr int kLineTop = 16;
// Row i of the field lines starts at 16 + 21 * i, e.g. the sixteenth row (i = 15) at 331.
constexpr int kLinePitch = 21;

QLabel* MakeColouredLabel(QWidget* parent, const char* name, const QString& text, QRect where,
                          const char* colour) {
  QLabel* label = MakeLabel(parent, name, text, where);
  label->setStyleSheet(QString("color: %1").arg(colour));
  return label;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect where) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  group->setGeometry(where);
  return group;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

TForm1::TForm1(SetupState& state, Forms& forms, TSerial& serial)
    : QMainWindow(nullptr), Serial1(serial), state(state), forms(forms) {
  forms.Form1 = this;
  setObjectName("Form1");
  setWindowTitle(kMainWindowCaption);
  // CustomizeWindowHint drops the default decorations, so only the title, system menu and close
  // button remain: no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The platform's idea of a fixed font varies with the fonts installed; name
  // the one the packages bring and let the hint pick another mono font if absent.
  QFont font(QStringLiteral("DejaVu Sans Mono"), 8);
  font.setStyleHint(QFont::TypeWriter);
  // Asks the font matcher for a monospaced face together with the TypeWriter hint.
  font.setFixedPitch(true);
  setFont(font);

  Client = new QWidget(this);
  Client->setObjectName("Client");
  Client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(Client);

  GroupBox1 = MakeGroup(Client, "GroupBox1", QString(), QRect(14, 16, 656, 508));
  buildFieldLines();
  buildStatusGroups();

  Edit1 = new QLineEdit(Client);
  Edit1->setObjectName("Edit1");
  // A 1x1 edit in the corner, styled to blend in; it only holds keyboard focus for the grid, whose
  // keys its event filter takes.
  Edit1->setGeometry(0, 0, 1, 1);
  Edit1->setStyleSheet("background: silver; border: none");
  buildGrid();

  buildMenu();
  SerExtDlg1 = new TSerExtDlg(Serial1, this);

  // Together with the fixed client size, the window takes its size hint and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The lines' buttons and boxes start disabled, as the model has them.
  refreshFromModel();
  // Records the working directory as Windows-1252 bytes when the window is built.
  state.StartDirectory = ToAnsi(QDir::currentPath());
  FlatCheckBox19->setFocus();
}

void TForm1::buildFieldLines() {
  GroupBox2 = MakeGroup(Client, "GroupBox2", QString(), QRect(680, 56, 201, 465));
  for (int i = 0; i < 16; ++i) {
    const int top = kLineTop + kLinePitch * i;
    const QByteArray n = QByteArray::number(i + 1);
    // Names run "Label1".."Label16", apart from the Label18..Label34 of the status groups.
    LineNumbers[i] = MakeLabel(GroupBox2, "Label" + n, QString::number(i + 1),
                               QRect(6, top + 2, 18, 14));
    LineNumbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    CONF[i] = new QPushButton(GroupBox2);
    CONF[i]->setObjectName("CONF" + n);
    CONF[i]->setGeometry(28, top + 2, 14, 14);
    CONF[i]->setFocusPolicy(Qt::NoFocus);
    // Passes the 1-based line number, so button i reports line i + 1.
    connect(CONF[i], &QPushButton::clicked, this, [this, i] { CONF1Click(i + 1); });
  }
  for (int f = 0; f < 18; ++f) {
    // Boxes 17 and 18 are date and time with fixed captions; the first sixteen start empty and
    // take their captions from the model.
    const QString caption = f == 16 ? "Datum" : f == 17 ? "Uhrzeit" : QString();
    FlatCheckBox[f] = new TFlatCheckBox(caption, GroupBox2);
    FlatCheckBox[f]->setObjectName("FlatCheckBox" + QString::number(f + 1));
    // Date and time sit below the data lines: f = 16 at 360, f = 17 at 381. They start at x 28 and
    // are 168 wide, having no button before them; data boxes sit at x 48 beside their button.
    const int top = f < 16 ? kLineTop + kLinePitch * f : 360 + kLinePitch * (f - 16);
    FlatCheckBox[f]->setGeometry(f < 16 ? 48 : 28, top, f < 16 ? 148 : 168, 18);
    connect(FlatCheckBox[f], &TFlatCheckBox::Click, this, [this, f] { FlatCheckBox1Click(f); });
  }
  FlatCheckBox19 = new TFlatCheckBox("automatische Sommer- / Winterzeit", GroupBox2);
  FlatCheckBox19->setObjectName("FlatCheckBox19");
  // The long caption does not fit the group in the fixed-pitch font.
  QFont narrow = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  narrow.setPointSize(7);
  FlatCheckBox19->setFont(narrow);
  FlatCheckBox19->setGeometry(6, 420, 193, 18);
  // Starts checked; refreshFromModel then sets it from state.dstBoxChecked.
  FlatCheckBox19->setChecked(true);
  connect(FlatCheckBox19, &TFlatCheckBox::Click, this, &TForm1::FlatCheckBox19Click);

  Label30 = MakeLabel(Client, "Label30", "Datensatz", QRect(688, 36, 84, 14));
  DataSetButtons = new QButtonGroup(this);
  DataSetButtons->setObjectName("DataSetButtons");
  // Exclusive: checking one data-set button releases the others, which refreshFromModel relies on.
  DataSetButtons->setExclusive(true);
  for (int k = 0; k < 4; ++k) {
    SpeedButton[k] = new QToolButton(Client);
    SpeedButton[k]->setObjectName("SpeedButton" + QString::number(k + 1));
    SpeedButton[k]->setText(QString::number(k + 1));
    SpeedButton[k]->setCheckable(true);
    // The four buttons touch side by side at x 779, 802, 825 and 848.
    SpeedButton[k]->setGeometry(779 + 23 * k, 32, 23, 22);
    // Only data set 1 is usable at start.
    SpeedButton[k]->setEnabled(k == 0);
    DataSetButtons->addButton(SpeedButton[k], k);
    connect(SpeedButton[k], &QToolButton::clicked, this, [this, k] { SpeedButton1Click(k); });
  }
  // Data set 1 starts down.
  SpeedButton[0]->setChecked(true);
}

void TForm1::buildStatusGroups() {
  GroupBox3 = MakeGroup(Client, "GroupBox3", " VQ - Schnittstelle ", QRect(14, 528, 656, 49));
  const int y = 22;
  Label18 = MakeLabel(GroupBox3, "Label18", "Handshake : ", QRect(8, y, 84, 14));
  // The coloured labels hold values; refreshFromModel replaces their texts from state.labels.
  Label19 = MakeColouredLabel(GroupBox3, "Label19", "none", QRect(92, y, 56, 14), "red");
  Label20 = MakeLabel(GroupBox3, "Label20", "Datenformat : ", QRect(152, y, 98, 14));
  Label21 = MakeColouredLabel(GroupBox3, "Label21", "8 none", QRect(250, y, 50, 14), "red");
  Label22 = MakeLabel(GroupBox3, "Label22", "Baudrate : ", QRect(304, y, 77, 14));
  Label23 = MakeColouredLabel(GroupBox3, "Label23", "9600", QRect(381, y, 50, 14), "red");
  Label31 = MakeLabel(GroupBox3, "Label31", "IP :", QRect(436, y, 30, 14));
  Label32 = MakeColouredLabel(GroupBox3, "Label32", "0.0.0.0", QRect(466, y, 106, 14), "green");
  Label33 = MakeLabel(GroupBox3, "Label33", "Port :", QRect(576, y, 42, 14));
  Label34 = MakeColouredLabel(GroupBox3, "Label34", "0", QRect(618, y, 36, 14), "green");

  GroupBox4 = MakeGroup(Client, "GroupBox4", " Haltezeiten ", QRect(680, 528, 201, 49));
  // Each value has room for 255 and a blank before its unit.
  Label24 = MakeLabel(GroupBox4, "Label24", "Daten : ", QRect(8, y, 54, 14));
  Label25 = MakeColouredLabel(GroupBox4, "Label25", "3", QRect(62, y, 26, 14), "blue");
  Label26 = MakeLabel(GroupBox4, "Label26", "s", QRect(88, y, 10, 14));
  Label27 = MakeLabel(GroupBox4, "Label27", "Relais :", QRect(100, y, 56, 14));
  Label28 = MakeColouredLabel(GroupBox4, "Label28", "3", QRect(160, y, 26, 14), "blue");
  Label29 = MakeLabel(GroupBox4, "Label29", "s", QRect(186, y, 10, 14));
}

void TForm1::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  Datei = bar->addMenu("&Datei");
  Datei->setObjectName("Datei");
  oeffnen1 = AddItem(Datei, "oeffnen1", QStringLiteral("Ö&ffnen..."));
  Speichernunter1 = AddItem(Datei, "Speichernunter1", "Speichern &unter...");
  Beenden1 = AddItem(Datei, "Beenden1", "B&eenden");

  // Bar-level actions with no drop-down: they trigger directly, like any menu item.
  RS2321 = bar->addAction("&PC Comport");
  RS2321->setObjectName("RS2321");

  Netzwerk1 = bar->addMenu("&QVX Interface");
  Netzwerk1->setObjectName("Netzwerk1");
  Halte1 = AddItem(Netzwerk1, "Halte1", "Haltezeiten");
  RS2322 = AddItem(Netzwerk1, "RS2322", "RS232");
  Netzwerk1->addSeparator();
  IPAdresse1 = AddItem(Netzwerk1, "IPAdresse1", "&IP Adresse");
  Netzwerk1->addSeparator();
  Datensenden1 = AddItem(Netzwerk1, "Datensenden1", "Daten senden");

  POS1 = bar->addAction("&POS         ");
  POS1->setObjectName("POS1");

  jix1 = bar->addMenu("&VQ   ");
  jix1->setObjectName("jix1");
  jix1->addSeparator();
  Einlesen1 = AddItem(jix1, "Einlesen1", "Aus VQ einlesen");
  jix1->addSeparator();
  tt1 = AddItem(jix1, "tt1", "Programmieren");
  QVXUhrsetzen1 = AddItem(jix1, "QVXUhrsetzen1", "Datum/Uhrzeit setzen");
  jix1->addSeparator();
  JIXInfo1 = AddItem(jix1, "JIXInfo1", "VQ - Info");

  Expert1 = bar->addMenu("&System");
  Expert1->setObjectName("Expert1");
  Zeichensatzladen1 = AddItem(Expert1, "Zeichensatzladen1", "&Zeichensatz laden");
  Expert1->addSeparator();
  Videosignal1 = AddItem(Expert1, "Videosignal1", "&Videosignal");
  Expert1->addSeparator();
  Firmware1 = AddItem(Expert1, "Firmware1", "&Firmware");
  SetAVRFuses1 = AddItem(Expert1, "SetAVRFuses1", "&Set AVR-Fuses");
  // Hiding the menu's action removes the whole entry from the bar; its items still exist and are
  // connected below.
  Expert1->menuAction()->setVisible(false);

  P1 = bar->addAction("Priv. Zone");
  P1->setObjectName("P1");

  // One row per action; the loop below connects each to its handler, 18 in all.
  const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
      {oeffnen1, &TForm1::oeffnen1Click},
      {Speichernunter1, &TForm1::Speichernunter1Click},
      {Beenden1, &TForm1::Beenden1Click},
      {RS2321, &TForm1::RS2321Click},
      {Halte1, &TForm1::Halte1Click},
      {RS2322, &TForm1::RS2322Click},
      {IPAdresse1, &TForm1::IPAdresse1Click},
      {Datensenden1, &TForm1::Datensenden1Click},
      {POS1, &TForm1::POS1Click},
      {Einlesen1, &TForm1::Einlesen1Click},
      {tt1, &TForm1::tt1Click},
      {QVXUhrsetzen1, &TForm1::QVXUhrsetzen1Click},
      {JIXInfo1, &TForm1::JIXInfo1Click},
      {Zeichensatzladen1, &TForm1::Zeichensatzladen1Click},
      {Videosignal1, &TForm1::Videosignal1Click},
      {Firmware1, &TForm1::Firmware1Click},
      {SetAVRFuses1, &TForm1::SetAVRFuses1Click},
      {P1, &TForm1::P1Click},
  };
  for (const auto& [action, handler] : handlers)
    connect(action, &QAction::triggered, this, handler);
}

// The model mirrors the line controls as the window first shows them.
void TForm1::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - frameGeometry().center() + pos());
  QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The port is deactivated before the base class handles the close.
  FormClose();
  QMainWindow::closeEvent(event);
  // Only a close that went through ends the loop, at once, whatever other windows are open.
  if (event->isAccepted()) QCoreApplication::exit(0);
}

void TForm1::FormClose() { Serial1.setActive(false); }

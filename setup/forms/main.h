#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

class CellGridWidget;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QPushButton;
class TFlatCheckBox;
class TSerExtDlg;
class TSerial;
class DeviceLink;
class MainLink;
struct SetupState;
struct Forms;

// The main window: screen grid, field line controls, status labels, menus and
// the serial component. Positions are those of the client area below the menu.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(SetupState& state, Forms& forms, TSerial& serial);
  ~TForm1() override;

  // The link to the display unit, made on first use: it needs the progress
  // and info windows, which are created after the main window.
  DeviceLink& link();

  // Shows the model's labels, group caption and line controls. Signals are
  // blocked meanwhile: the model has already run what a change implies.
  void refreshFromModel();

  // The status label refreshes of the start-up steps and the dialogs.
  void ShowInterfaceLabels();
  void ShowHoldTimeLabels();
  void ShowConfigName();

  // Areas (client area of the window)
  QWidget* Client;
  QGroupBox* GroupBox1;  // holds the screen grid
  CellGridWidget* Grid;  // the 640 cells, painted from the model
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  QGroupBox* GroupBox4;
  QLineEdit* Edit1;

  // Field lines: number label, field dialog button and check box per line
  std::array<QLabel*, 16> LineNumbers{};
  std::array<QPushButton*, 16> CONF{};           // CONF1..CONF16
  std::array<TFlatCheckBox*, 18> FlatCheckBox{};  // FlatCheckBox1..FlatCheckBox18
  TFlatCheckBox* FlatCheckBox19;
  QLabel* Label30;
  std::array<QToolButton*, 4> SpeedButton{};  // SpeedButton1..SpeedButton4
  QButtonGroup* DataSetButtons;

  // Status labels: captions and values
  QLabel *Label18, *Label19, *Label20, *Label21, *Label22, *Label23;
  QLabel *Label31, *Label32, *Label33, *Label34;
  QLabel *Label24, *Label25, *Label26, *Label27, *Label28, *Label29;

  // MainMenu1
  QMenu* Datei;
  QAction *oeffnen1, *Speichernunter1, *Beenden1;
  QAction* RS2321;
  QMenu* Netzwerk1;
  QAction *Halte1, *RS2322, *IPAdresse1, *Datensenden1;
  QAction* POS1;
  QMenu* jix1;
  QAction *Einlesen1, *tt1, *QVXUhrsetzen1, *JIXInfo1;
  QMenu* Expert1;  // hidden until the unit-info dialog reveals it
  QAction *Zeichensatzladen1, *Videosignal1, *Firmware1, *SetAVRFuses1;
  QAction* P1;

  TSerial& Serial1;
  TSerExtDlg* SerExtDlg1;

 public slots:
  void oeffnen1Click();
  void Speichernunter1Click();
  void Beenden1Click();
  void RS2321Click();
  void Halte1Click();
  void RS2322Click();
  void IPAdresse1Click();
  void Datensenden1Click();
  void POS1Click();
  void Einlesen1Click();
  void tt1Click();
  void QVXUhrsetzen1Click();
  void JIXInfo1Click();
  void Zeichensatzladen1Click();
  void Videosignal1Click();
  void Firmware1Click();
  void SetAVRFuses1Click();
  void P1Click();
  // line: 1..16, the button CONF<line>
  void CONF1Click(int line);
  // field: 0..17, the box FlatCheckBox<field + 1>
  void FlatCheckBox1Click(int field);
  void FlatCheckBox19Click();
  // dataSet: 0..3, the button SpeedButton<dataSet + 1>
  void SpeedButton1Click(int dataSet);
  // The grid's mouse: a press on cell 0..639, moves and the release with
  // pixel offsets from the pressed cell's top-left corner.
  void P1MouseDown(int cell, bool isLeftButton);
  void P1MouseMove(int x, int y);
  void P1MouseUp();

 public:
  // The grid's keyboard, reached through Edit1: virtual-key codes and
  // Windows-1252 characters, each consumed (0 on return).
  void FormKeyDown(uint16_t& key);
  void FormKeyPress(uint8_t& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormClose();
  void buildMenu();
  void buildFieldLines();
  void buildStatusGroups();
  void buildGrid();

  SetupState& state;
  Forms& forms;
  std::unique_ptr<MainLink> mainLink_;
};

// The caption of the main window.
extern const char* const kMainWindowCaption;

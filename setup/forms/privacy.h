#pragma once

#include <QImage>
#include <array>
#include <span>

#include "forms/dialog_form.h"
#include "model/privacy_data.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QToolButton;
class TZoneView;

// The privacy zones over the unit's scan picture, and the scrambler timer.
// Created once at start-up and only shown and hidden after that, so zones,
// picture and scrambler settings persist from one opening to the next.
class TForm14 : public DialogForm {
  Q_OBJECT

 public:
  TForm14(SetupState& state, Forms& forms);

  QFrame* Panel1;
  TZoneView* PaintBox1;
  QToolButton* SpeedButton1;  // "löschen", a toggle
  QToolButton* SpeedButton6;  // clear all
  QToolButton* SpeedButton3;  // "read"
  QToolButton* SpeedButton4;  // "write"
  QToolButton* SpeedButton5;  // "Picture-Scan"
  QGroupBox* GroupBox2;
  QRadioButton* RadioButton1;  // "an"
  QRadioButton* RadioButton2;  // "aus"
  QRadioButton* RadioButton3;  // "Timer"
  QFrame* Panel2;
  QLabel* Label10;
  QLineEdit* MaskEdit3;  // start time
  QLabel* Label11;
  QLineEdit* MaskEdit4;  // stop time
  std::array<QCheckBox*, kWeekdays> weekdayBoxes;  // CheckBox6 (Mo) .. CheckBox12 (So)
  QTimer* Timer1;  // the read 200 ms after a scan, tried again every 200 ms while the link is busy

  PrivacyData& privacy();

  // The 352 x 280 bitmap of the last shown picture (blue, green, red).
  const QImage& Image1() const { return image1_; }

  void SpeedButton6Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void Timer1Timer();

  void UnpackZoneBits();
  void PackZoneBits();
  void ShowScanPicture();
  void CollectScramblerSettings();
  void ShowScramblerSettings();

  // What the link's receive side hands over (see BindPrivacyHooks).
  void storeZoneBits(std::span<const uint8_t, 210> bits);
  void storeScramblerBlock(std::span<const uint8_t, 8> block);
  void storeScanLine(int line, std::span<const uint8_t, 352> bytes);
  void scanFinished();

 private:
  void buildZoneButtons();
  void buildScrambler();
  QLineEdit* makeTimeEdit(const char* name, int left);
  ScramblerControls scramblerControls() const;
  void showScramblerControls(const ScramblerControls& controls);

  QImage image1_;
};

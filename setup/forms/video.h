#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "forms/dialog_form.h"
#include "model/video_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TCSpinButton;

// "Videosignal": the display unit's video signal. Its values live only in
// its controls, for as long as the program runs, and "------>" and "R" send
// them to the unit at once.
class TForm10 : public DialogForm {
  Q_OBJECT

 public:
  TForm10(SetupState& state, Forms& forms);

  QLabel *Label1, *Label2, *Label3, *Label4;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  TCSpinButton *CSpinButton1, *CSpinButton2, *CSpinButton3, *CSpinButton4;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  QToolButton* SpeedButton1;  // "abbrechen"
  QToolButton* SpeedButton2;  // "------>"
  QToolButton* SpeedButton3;  // "R"

  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void CSpinButton1UpClick();
  void CSpinButton1DownClick();
  void CSpinButton2UpClick();
  void CSpinButton2DownClick();
  void CSpinButton3UpClick();
  void CSpinButton3DownClick();
  void CSpinButton4UpClick();
  void CSpinButton4DownClick();

  // The video exchange's reply step: the block of the values checked when
  // "------>" or "R" started the exchange.
  void FillVideoBlock(std::span<uint8_t, kVideoBlockSize> transmit) const;

 private:
  VideoInput Input() const;
  void ShowInput(const VideoInput& input);
  void Spin(int edit, SpinDirection direction);
  // Starts the exchange with these values, unless another one is running.
  void Send(const VideoSettings& settings);

  std::array<QLineEdit*, kVideoEditCount> edits_{};
  std::array<QCheckBox*, kVideoSwitchCount> switches_{};
  VideoBlock sentBlock_{};
};

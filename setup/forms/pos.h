#pragma once

#include <array>

#include "forms/dialog_form.h"
#include "model/pos_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The point-of-sale display settings. "übernehmen" checks and sets Tag to 1;
// the opener stores. "Extended" opens the point-of-sale extended dialog.
class TForm9 : public DialogForm {
  Q_OBJECT

 public:
  TForm9(SetupState& state, Forms& forms);

  void showValues(const PosDialogValues& values);
  PosDialogValues values() const;

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  QLineEdit* FlatEdit3;  // till number
  // FlatComboBox1..FlatComboBox6: first line, number of lines, direction,
  // background, transparency, colour
  std::array<QComboBox*, 6> Lists{};
  QToolButton* SpeedButton1;  // "abbrechen"
  QToolButton* SpeedButton2;  // "übernehmen"
  QToolButton* SpeedButton3;  // "Extended"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
};

#pragma once

#include "forms/dialog_form.h"
#include "model/hold_times_dialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The hold times of data and relay. "übernehmen" stores them into Config.
class TForm4 : public DialogForm {
  Q_OBJECT

 public:
  TForm4(SetupState& state, Forms& forms);

  void showValues(const HoldTimesDialogValues& values);
  HoldTimesDialogValues values() const;

  QLabel *Label1, *Label2, *Label3, *Label4;
  QLineEdit* FlatEdit1;       // data insertion
  QLineEdit* FlatEdit2;       // relay
  QToolButton* SpeedButton1;  // "übernehmen"
  QToolButton* SpeedButton2;  // "abbrechen"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
};

#pragma once

#include "forms/dialog_form.h"
#include "model/interface_dialog.h"

class QComboBox;
class QLabel;
class QToolButton;

// The display unit's own serial interface. "übernehmen" stores the three list
// positions into Config.
class TForm5 : public DialogForm {
  Q_OBJECT

 public:
  TForm5(SetupState& state, Forms& forms);

  void showValues(const InterfaceDialogValues& values);
  InterfaceDialogValues values() const;

  QLabel *Label1, *Label2, *Label3;
  QComboBox* FlatComboBox1;   // handshake
  QComboBox* FlatComboBox2;   // data format
  QComboBox* FlatComboBox3;   // baud rate
  QToolButton* SpeedButton1;  // "abbrechen"
  QToolButton* SpeedButton2;  // "übernehmen"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
};

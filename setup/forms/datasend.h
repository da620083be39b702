#pragma once

#include "forms/dialog_form.h"
#include "model/send_data_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TFlatCheckBox;

// The send-data settings. "übernehmen" stores the check box and baud rate into
// Config, then checks the two character codes and stores them too, or shows
// the dialog's message and stays open.
class TForm11 : public DialogForm {
  Q_OBJECT

 public:
  TForm11(SetupState& state, Forms& forms);

  void showValues(const SendDataDialogValues& values);
  SendDataDialogValues values() const;

  TFlatCheckBox* FlatCheckBox1;  // "Enable"
  QLabel *Label1, *Label2, *Label3;
  QComboBox* FlatComboBox3;   // baud rate
  QLineEdit* FlatEdit1;       // character before the data field
  QLineEdit* FlatEdit2;       // character after the data field
  QToolButton* SpeedButton1;  // "abbrechen"
  QToolButton* SpeedButton2;  // "übernehmen"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
};

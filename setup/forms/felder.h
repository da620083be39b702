#pragma once

#include "forms/dialog_form.h"
#include "model/field_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The field dialog of one screen line. Its values live in `dialog`, which the
// opener fills; the controls show them and hand the user's input back.
class TForm2 : public DialogForm {
  Q_OBJECT

 public:
  TForm2(SetupState& state, Forms& forms);

  // Shows the controls from `dialog` and runs the dialog modally; Tag holds
  // the result afterwards.
  void ShowModal();

  FieldDialogState dialog;

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  QLabel *Label20, *Label21, *Label22, *Label23;
  QLineEdit* FlatEdit1;  // length
  QLineEdit* FlatEdit2;  // offset
  QLineEdit* FlatEdit3;  // description
  QComboBox* FlatComboBox1;  // conversion type
  QComboBox* FlatComboBox2;  // variable type
  QToolButton* SpeedButton1;  // "abbrechen"
  QToolButton* SpeedButton2;  // "übernehmen"

 public slots:
  void FlatEdit1Change();
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  void showDialogValues();
};

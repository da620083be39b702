#pragma once

#include <array>

#include "forms/dialog_form.h"
#include "model/pos_extended_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The extended point-of-sale settings. Its values live in `dialog`; the
// keyword buttons store the keyword shown at once, "übernehmen" stores the rest.
class TForm12 : public DialogForm {
  Q_OBJECT

 public:
  TForm12(SetupState& state, Forms& forms);

  // Fills the controls from Config, starting at the first keyword, and runs
  // the dialog modally.
  void ShowModal();

  PosExtendedDialogState dialog;

  QLabel *Label1, *Label2, *Label3, *Label5, *Label6, *Label7, *Label8;
  QCheckBox* CheckBox1;                           // limit to 40 characters per line
  QCheckBox* CheckBox2;                           // show header
  QLineEdit* Edit1;                               // start definition
  QLineEdit* Edit2;                               // end definition
  QLineEdit* Edit3;                               // maximum spaces
  QLineEdit* Edit4;                               // the keyword shown
  QRadioButton* FlatRadioButton1;                 // "Max-Mode"
  QRadioButton* FlatRadioButton2;                 // "Skip_mode"
  std::array<QToolButton*, 10> keywordButtons{};  // AKTION1..AKTION10
  std::array<QRadioButton*, 8> actionButtons{};   // AKT1..AKT8
  QToolButton* SpeedButton1;                      // "abbrechen"
  QToolButton* SpeedButton2;                      // "übernehmen"

 public slots:
  void AKTION1Click(int k);
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  void FormCreate();
  void showDialog();
  void showKeyword();
  void readControls();

  QButtonGroup* keywordGroup;
  QButtonGroup* actionGroup;
  QButtonGroup* spaceModeGroup;
};

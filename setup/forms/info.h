#pragma once

#include "forms/dialog_form.h"

class QLabel;
class QPushButton;

// "VQ - Info": the configuration name and programming date the unit reports.
// The designated key, pressed anywhere in it, reveals the "&System" menu.
class TForm7 : public DialogForm {
  Q_OBJECT

 public:
  TForm7(SetupState& state, Forms& forms);

  QLabel* Label1;
  QLabel* Label2;  // configuration name
  QLabel* Label3;
  QLabel* Label4;  // programming date
  QPushButton* Button1;

  void Button1Click();
  void FormKeyDown(int key);

 protected:
  // The form sees key presses before its controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include "forms/dialog_form.h"

class QProgressBar;

// The progress window of the block transfers. Shown modeless; only the
// transfers close it, the user cannot.
class TForm6 : public DialogForm {
  Q_OBJECT

 public:
  TForm6(SetupState& state, Forms& forms);

  QProgressBar* ProgressBar1;

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

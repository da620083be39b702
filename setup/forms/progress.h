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

  void startAt(int max, int position);
  // The position a transfer has reached, shown at once: the transfers set
  // the caption in the same step, and the two must never tell different
  // blocks. The block has already gone to the line when the window hears of
  // it, so the bar's repaint does not hold up the unit.
  void setPosition(int position);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

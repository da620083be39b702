#pragma once

#include <QTimer>

#include "forms/dialog_form.h"

class QProgressBar;

// The progress window of the block transfers. Shown modeless; only the
// transfers close it, the user cannot.
class TForm6 : public DialogForm {
  Q_OBJECT

 public:
  TForm6(SetupState& state, Forms& forms);

  QProgressBar* ProgressBar1;

  // Starts the bar at `position` of `max` at once.
  void startAt(int max, int position);
  // The position a transfer has reached. QProgressBar repaints on every
  // change before returning, and a transfer sets it for every block, several
  // hundred times a second; the bar takes the latest position from the event
  // loop instead, at most every kPositionIntervalMs, which still moves
  // smoothly.
  void setPosition(int position);
  static constexpr int kPositionIntervalMs = 40;

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QTimer positionTimer_;
  int position_ = 0;
};

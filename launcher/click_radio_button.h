#pragma once

#include <QRadioButton>

// A radio button whose click changes nothing by itself: its click handler
// sets the checked state. Each of the launcher's two buttons sits alone on its
// panel, where Qt would otherwise uncheck a checked button that is clicked.
class ClickRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

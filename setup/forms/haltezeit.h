#pragma once

#include "forms/dialog_form.h"

// The hold times of data and relay.
class TForm4 : public DialogForm {
  Q_OBJECT

 public:
  TForm4(SetupState& state, Forms& forms);
};

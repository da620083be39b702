#pragma once

#include "forms/dialog_form.h"

// The display unit's own serial interface.
class TForm5 : public DialogForm {
  Q_OBJECT

 public:
  TForm5(SetupState& state, Forms& forms);
};

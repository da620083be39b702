#pragma once

#include "forms/dialog_form.h"

// What the display unit reports about itself.
class TForm7 : public DialogForm {
  Q_OBJECT

 public:
  TForm7(SetupState& state, Forms& forms);
};

#pragma once

#include "forms/dialog_form.h"

// The display unit's network address, net mask and port.
class TForm8 : public DialogForm {
  Q_OBJECT

 public:
  TForm8(SetupState& state, Forms& forms);
};

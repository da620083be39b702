#pragma once

#include "forms/dialog_form.h"

// The display unit's video signal settings.
class TForm10 : public DialogForm {
  Q_OBJECT

 public:
  TForm10(SetupState& state, Forms& forms);
};

#pragma once

#include "forms/dialog_form.h"

// The privacy zones and the scrambler timer.
class TForm14 : public DialogForm {
  Q_OBJECT

 public:
  TForm14(SetupState& state, Forms& forms);
};

#pragma once

#include "forms/dialog_form.h"

// The point-of-sale display settings.
class TForm9 : public DialogForm {
  Q_OBJECT

 public:
  TForm9(SetupState& state, Forms& forms);
};

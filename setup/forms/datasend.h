#pragma once

#include "forms/dialog_form.h"

// The send-data settings.
class TForm11 : public DialogForm {
  Q_OBJECT

 public:
  TForm11(SetupState& state, Forms& forms);
};

#pragma once

#include "forms/dialog_form.h"

// The field dialog of one screen line.
class TForm2 : public DialogForm {
  Q_OBJECT

 public:
  TForm2(SetupState& state, Forms& forms);
};

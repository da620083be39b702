#pragma once

#include "forms/dialog_form.h"

// The extended point-of-sale settings.
class TForm12 : public DialogForm {
  Q_OBJECT

 public:
  TForm12(SetupState& state, Forms& forms);
};

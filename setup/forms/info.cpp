#include "forms/info.h"

#include "forms/forms.h"

TForm7::TForm7(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form7", QStringLiteral("VQ - Info"), QSize(300, 180)) {
  forms.Form7 = this;
}

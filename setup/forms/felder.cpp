#include "forms/felder.h"

#include "forms/forms.h"

TForm2::TForm2(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form2", QStringLiteral("Felder"), QSize(300, 260)) {
  forms.Form2 = this;
}

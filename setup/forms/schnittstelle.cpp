#include "forms/schnittstelle.h"

#include "forms/forms.h"

TForm5::TForm5(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form5", QStringLiteral("VQ - Schnittstelle"), QSize(280, 170)) {
  forms.Form5 = this;
}

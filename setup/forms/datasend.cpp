#include "forms/datasend.h"

#include "forms/forms.h"

TForm11::TForm11(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form11", QStringLiteral("Daten senden"), QSize(280, 170)) {
  forms.Form11 = this;
}

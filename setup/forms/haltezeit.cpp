#include "forms/haltezeit.h"

#include "forms/forms.h"

TForm4::TForm4(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form4", QStringLiteral("Haltezeiten"), QSize(260, 150)) {
  forms.Form4 = this;
}

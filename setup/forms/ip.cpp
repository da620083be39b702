#include "forms/ip.h"

#include "forms/forms.h"

TForm8::TForm8(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form8", QStringLiteral("IP Adresse"), QSize(300, 200)) {
  forms.Form8 = this;
}

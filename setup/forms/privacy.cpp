#include "forms/privacy.h"

#include "forms/forms.h"

TForm14::TForm14(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form14", QStringLiteral("Privacy Zone"), QSize(737, 681)) {
  forms.Form14 = this;
}

#include "forms/pos.h"

#include "forms/forms.h"

TForm9::TForm9(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form9", QStringLiteral("POS"), QSize(320, 240)) {
  forms.Form9 = this;
}

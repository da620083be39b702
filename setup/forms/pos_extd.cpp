#include "forms/pos_extd.h"

#include "forms/forms.h"

TForm12::TForm12(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form12", QStringLiteral("POS Extended"), QSize(480, 420)) {
  forms.Form12 = this;
}

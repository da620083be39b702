#include "forms/video.h"

#include "forms/forms.h"

TForm10::TForm10(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form10", QStringLiteral("Videosignal"), QSize(320, 260)) {
  forms.Form10 = this;
}

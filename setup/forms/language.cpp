#include "forms/language.h"

#include <fstream>

#include "forms/forms.h"
#include "model/setup_state.h"

TForm13::TForm13(SetupState& state, Forms& forms) : state(state), forms(forms) {
  forms.Form13 = this;
  setObjectName("Form13");
  LoadLanguageFile();
}

// The reader and the per-form appliers take the opened file from here.
void TForm13::LoadLanguageFile() {
  std::ifstream file("language.txt", std::ios::binary);
  if (!file) {
    state.ui.showMessage("language.txt not found !!!");
    return;
  }
}

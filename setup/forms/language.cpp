#include "forms/language.h"

#include <filesystem>

#include "forms/forms.h"
#include "language/language_file.h"
#include "model/setup_state.h"

TForm13::TForm13(SetupState& state, Forms& forms) : state(state), forms(forms) {
  forms.Form13 = this;
  setObjectName("Form13");
  LoadLanguageFile();
}

// The file is read once, by its bare name so the working directory finds it
// (asking for that directory's path can fail where the bare name cannot);
// without it every message stays empty and the windows keep their German texts.
void TForm13::LoadLanguageFile() {
  const FormTextHook applyFormText = [](LanguageSection, std::size_t, const std::string&) {};
  if (!::LoadLanguageFile(std::filesystem::path(), state.MessageTable, state.UnitMessage,
                          applyFormText))
    state.ui.showMessage(kLanguageFileMissingText);
}

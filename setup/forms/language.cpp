#include "forms/language.h"

#include <filesystem>
#include <string_view>

#include "forms/datasend.h"
#include "forms/felder.h"
#include "forms/forms.h"
#include "forms/haltezeit.h"
#include "forms/info.h"
#include "forms/ip.h"
#include "forms/language_apply.h"
#include "forms/main.h"
#include "forms/pos.h"
#include "forms/pos_extd.h"
#include "forms/privacy.h"
#include "forms/progress.h"
#include "forms/schnittstelle.h"
#include "forms/video.h"
#include "language/language_file.h"
#include "model/setup_state.h"

TForm13::TForm13(SetupState& state, Forms& forms) : state(state), forms(forms) {
  forms.Form13 = this;
  setObjectName("Form13");
  LoadLanguageFile();
}

QWidget* LanguageFormOf(const Forms& forms, LanguageSection section) {
  switch (section) {
    case LanguageSection::Form1Texts: return forms.Form1;
    case LanguageSection::Form2Texts: return forms.Form2;
    case LanguageSection::Form4Texts: return forms.Form4;
    case LanguageSection::Form5Texts: return forms.Form5;
    case LanguageSection::Form6Texts: return forms.Form6;
    case LanguageSection::Form7Texts: return forms.Form7;
    case LanguageSection::Form8Texts: return forms.Form8;
    case LanguageSection::Form9Texts: return forms.Form9;
    case LanguageSection::Form10Texts: return forms.Form10;
    case LanguageSection::Form11Texts: return forms.Form11;
    case LanguageSection::Form12Texts: return forms.Form12;
    case LanguageSection::Form14Texts: return forms.Form14;
    default: return nullptr;
  }
}

void TForm13::ApplyFormText(LanguageSection section, std::size_t index, const std::string& text) {
  QWidget* form = LanguageFormOf(forms, section);
  if (!form) return;
  ::ApplyFormText(*form, state, section, index, text);
  // The main window redraws the interface group's title from the model's
  // copy, so the entry stays there until the configuration name is shown again.
  const auto target = FormTextTarget(section, index);
  if (section == LanguageSection::Form1Texts && target &&
      target->kind == TargetKind::GroupCaption && std::string_view(target->name) == "GroupBox3")
    state.labels.GroupBox3Caption = text;
}

// The file is read once, by its bare name so the working directory finds it
// (asking for that directory's path can fail where the bare name cannot);
// without it every message stays empty and the windows keep their German texts.
void TForm13::LoadLanguageFile() {
  const FormTextHook applyFormText = [this](LanguageSection section, std::size_t index,
                                            const std::string& text) {
    ApplyFormText(section, index, text);
  };
  if (!::LoadLanguageFile(std::filesystem::path(), state.MessageTable, state.UnitMessage,
                          applyFormText))
    state.ui.showMessage(kLanguageFileMissingText);
}

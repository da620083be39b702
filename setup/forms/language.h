#pragma once

#include <QWidget>
#include <cstddef>
#include <string>

#include "language/language_sections.h"

struct SetupState;
struct Forms;

// The invisible language form, created last and never shown. Creating it
// reads "language.txt" from the working directory.
class TForm13 : public QWidget {
  Q_OBJECT

 public:
  TForm13(SetupState& state, Forms& forms);

 private:
  void LoadLanguageFile();
  // The form a section retexts.
  QWidget* FormOf(LanguageSection section) const;
  void ApplyFormText(LanguageSection section, std::size_t index, const std::string& text);

  SetupState& state;
  Forms& forms;
};

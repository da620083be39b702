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
  void ApplyFormText(LanguageSection section, std::size_t index, const std::string& text);

  SetupState& state;
  Forms& forms;
};

// The form a section of the language file retexts; null for the message
// sections and for a form not created yet.
QWidget* LanguageFormOf(const Forms& forms, LanguageSection section);

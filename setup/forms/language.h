#pragma once

#include <QWidget>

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

  SetupState& state;
  Forms& forms;
};

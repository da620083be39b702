#pragma once

#include <QWidget>

struct SetupState;
struct Forms;

// The invisible start-up form, never shown. Creating it runs the start-up
// steps: status labels, cell hints, and the silent load of "default.qvx".
class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(SetupState& state, Forms& forms);

 private:
  void FormCreate();

  SetupState& state;
  Forms& forms;
};

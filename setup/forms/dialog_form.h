#pragma once

#include <QDialog>

struct SetupState;
struct Forms;

// Base of the settings dialogs: a fixed-size, centred dialog with its caption.
class DialogForm : public QDialog {
  Q_OBJECT

 public:
  DialogForm(SetupState& state, Forms& forms, const char* name, const QString& caption,
             QSize clientSize);

  // The form's Tag: the result some dialogs hand to their opener.
  int Tag = 0;

 protected:
  // The user may resize the window; its title bar has a close box and, with
  // `minMaxBoxes`, minimise and maximise boxes too.
  void makeSizeable(bool minMaxBoxes);

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  SetupState& state;
  Forms& forms;
};

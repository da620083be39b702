#include "forms/dialog_form.h"

#include <QGuiApplication>
#include <QScreen>

DialogForm::DialogForm(SetupState& state, Forms& forms, const char* name, const QString& caption,
                       QSize clientSize)
    : QDialog(nullptr), state(state), forms(forms) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(clientSize);
}

void DialogForm::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - frameGeometry().center() + pos());
  QDialog::showEvent(event);
}

/*
 * Common frame of the settings dialogs. It fixes its size at construction and can lift that limit
 * later through makeSizeable. It centres itself on the primary screen on every show and swallows
 * Escape.
 */
#include "forms/dialog_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

DialogForm::DialogForm(SetupState& state, Forms& forms, const char* name, const QString& caption,
                       QSize clientSize)
    : QDialog(nullptr), state(state), forms(forms) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(clientSize);
}

void DialogForm::makeSizeable(bool minMaxBoxes) {
  // setFixedSize made the minimum and maximum equal; both are reset, and the current size is kept
  // as the starting size.
  const QSize clientSize = size();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(clientSize);
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (minMaxBoxes) flags |= Qt::WindowMinMaxButtonsHint;
  // Changing window flags hides a visible window, so this call belongs before the first show, as
  // in the form constructors.
  setWindowFlags(flags);
}

void DialogForm::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - frameGeometry().center() + pos());
  QDialog::showEvent(event);
}

// The forms have no cancel key: Escape closes none of them, as only their own
// buttons and the close box do.
void DialogForm::keyPressEvent(QKeyEvent* event) {
  // Accepting Escape here keeps it from reaching QDialog, which would reject the dialog.
  if (event->key() == Qt::Key_Escape) return event->accept();
  QDialog::keyPressEvent(event);
}

#include "forms/progress.h"

#include <QCloseEvent>
#include <QProgressBar>

#include "forms/forms.h"

TForm6::TForm6(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form6", QStringLiteral("Programmierung"), QSize(305, 49)) {
  forms.Form6 = this;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(8, 16, 289, 17);
  ProgressBar1->setRange(0, 268);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
}

void TForm6::startAt(int max, int position) {
  ProgressBar1->setMaximum(max);
  ProgressBar1->setValue(position);
}

void TForm6::setPosition(int position) { ProgressBar1->setValue(position); }

// Escape would close a dialog; this one has no way out for the user.
void TForm6::reject() {}

// The window manager's close request is refused; a close from the transfers
// goes past QDialog, whose close would ask reject().
void TForm6::closeEvent(QCloseEvent* event) {
  if (event->spontaneous())
    event->ignore();
  else
    QWidget::closeEvent(event);
}

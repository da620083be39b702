/*
 * Shows plain text in an OK-only box, owned by any open modal window first.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

void ShowPlainMessage(QWidget* parent, const QString& text) {
  QWidget* modal = QApplication::activeModalWidget();
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, modal ? modal : parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

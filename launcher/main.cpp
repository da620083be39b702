#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "install.h"
#include "qt_translations.h"

// The launcher takes no arguments; Qt gets only the program's name.
int main(int, char** argv) {
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  InstallQtTranslations(application);
  // The title the desktop groups the launcher's window under.
  QApplication::setApplicationName(QStringLiteral("Setup"));
  try {
    TForm1 Form1;
    Form1.show();
    QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Setup"), QString::fromLocal8Bit(error.what()));
  }
  return 0;
}

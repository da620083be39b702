#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "message_record.h"
#include "qt_translations.h"

// Shows an installer's word on the desktop. Started from the launcher, an
// installer has no terminal, and a desktop need not bring any helper that
// could show a message; this program needs only what the media brings.
// The text is UTF-8, as the installers' texts and the folder names they name.
int main(int argc, char** argv) {
  const bool known = argc == 3 && (std::strcmp(argv[1], "info") == 0 ||
                                   std::strcmp(argv[1], "error") == 0);
  if (!known) {
    std::fputs("usage: qvx-message info|error TEXT\n", stderr);
    return 2;
  }
  // Qt gets only the program's name: a text that starts like one of Qt's
  // options (-style, -display) is still a text.
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  InstallQtTranslations(application);

  const bool error = std::strcmp(argv[1], "error") == 0;
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Setup"), QString::fromUtf8(argv[2]), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // The text ends with the command that starts the installed tool; the user
  // copies it from here.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  const QString record = qEnvironmentVariable("QVX_MESSAGE_RECORD");
  if (!record.isEmpty()) return RecordMessageBox(box, record) ? 0 : 1;
  box.exec();
  return 0;
}

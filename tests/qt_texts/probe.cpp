#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

#include "platform/application_object.h"
#include "platform/file_dialog.h"

// Prints, one per line, the texts Qt itself gives jix's "save as" dialog, as
// the tool's application object leaves them for the environment it was
// started in. A test starts it with the desktop's language set.
int main(int, char** argv) {
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  TApplication application(qtArgc, qtArgv);
  const ToolFileDialog dialog(nullptr, QFileDialog::AcceptSave, QStringLiteral("*.qvx"), {});
  const QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  const QString lines[] = {
      QStringLiteral("look in=") + dialog.labelText(QFileDialog::LookIn),
      QStringLiteral("file name=") + dialog.labelText(QFileDialog::FileName),
      QStringLiteral("file type=") + dialog.labelText(QFileDialog::FileType),
      QStringLiteral("accept=") + dialog.labelText(QFileDialog::Accept),
      QStringLiteral("save=") + buttons.button(QDialogButtonBox::Save)->text(),
      QStringLiteral("cancel=") + buttons.button(QDialogButtonBox::Cancel)->text(),
  };
  for (const QString& line : lines) std::printf("%s\n", line.toUtf8().constData());
  return 0;
}

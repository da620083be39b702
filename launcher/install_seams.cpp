#include "install_seams.h"

#include <QMessageBox>
#include <QProcess>

namespace {

bool StartDetached(const QString& program) {
  QProcess process;
  process.setProgram(program);
  // The installer runs in a session of its own; a terminal the launcher may
  // have been started from belongs to the shell again once the launcher ends,
  // so the installer must not read from it.
  process.setStandardInputFile(QProcess::nullDevice());
  return process.startDetached();
}

}  // namespace

InstallSeams PlatformInstallSeams(QWidget* owner) {
  return {StartDetached, [owner](const QString& text) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Setup"), text,
                            QMessageBox::Ok, owner);
            box.setTextFormat(Qt::PlainText);
            box.exec();
          }};
}

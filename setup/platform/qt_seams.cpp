#include "platform/qt_seams.h"

#include <QFileDialog>
#include <QPointer>

#include "model/ui_seams.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace {

std::optional<std::string> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                         const std::string& filter, const std::string& folder,
                                         const std::string& defaultSuffix) {
  QFileDialog dialog(parent, QString(), FromAnsi(folder), FromAnsi(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  // A save replaces a file of the chosen name without a question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  if (!defaultSuffix.empty()) dialog.setDefaultSuffix(FromAnsi(defaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToAnsi(dialog.selectedFiles().first());
}

}  // namespace

void InstallQtSeams(UiSeams& ui, QWidget* parent) {
  QPointer<QWidget> owner(parent);
  ui.showMessage = [owner](const std::string& text) { ShowPlainMessage(owner, FromAnsi(text)); };
  ui.openFile = [owner](const std::string& filter, const std::string& folder) {
    return RunFileDialog(owner, QFileDialog::AcceptOpen, filter, folder, {});
  };
  ui.saveFile = [owner](const std::string& filter, const std::string& folder,
                        const std::string& defaultSuffix) {
    return RunFileDialog(owner, QFileDialog::AcceptSave, filter, folder, defaultSuffix);
  };
}

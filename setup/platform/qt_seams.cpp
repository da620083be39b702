/*
 * Binds UiSeams' message and file-dialog callbacks to Qt's message box and ToolFileDialog.
 * Windows-1252 strings are converted to QString on the way in, and the chosen name is converted
 * back on the way out.
 */
#include "platform/qt_seams.h"

#include <QPointer>

#include "model/ui_seams.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace {

std::optional<std::string> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                         const std::string& filter, const std::string& folder,
                                         const std::string& defaultSuffix) {
  ToolFileDialog dialog(parent, mode, FromAnsi(filter), FromAnsi(folder));
  // With an empty suffix the dialog keeps its own setting.
  if (!defaultSuffix.empty()) dialog.setDefaultSuffix(FromAnsi(defaultSuffix));
  dialog.exec();
  return dialog.chosenName();
}

}  // namespace

void InstallQtSeams(UiSeams& ui, QWidget* parent) {
  // The QPointer turns null once the window is destroyed. A later callback then passes a null
  // parent and the box or dialog opens top-level, instead of being given a dead widget.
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

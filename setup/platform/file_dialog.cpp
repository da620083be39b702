#include "platform/file_dialog.h"

#include <algorithm>

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace {

class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
  }
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (!mime.isDefault()) return mime.comment().isEmpty() ? mime.name() : mime.comment();
    return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix().toUpper() + QStringLiteral(" File");
  }

 private:
  QMimeDatabase mimes_;
};

// The dialog's file model may still ask for icons while it winds down, after
// the members of a dialog are gone: one provider serves every dialog.
NameOnlyIconProvider& IconsFromNames() {
  static NameOnlyIconProvider provider;
  return provider;
}

}  // namespace

ToolFileDialog::ToolFileDialog(QWidget* parent, AcceptMode mode, const QString& filter, const QString& folder)
    : QFileDialog(parent, QString(), folder, filter) {
  setOption(QFileDialog::DontUseNativeDialog);
  setOption(QFileDialog::DontConfirmOverwrite);
  setIconProvider(&IconsFromNames());
  setAcceptMode(mode);
  setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
}

std::optional<std::string> ToolFileDialog::chosenName() const {
  if (result() != Accepted || selectedFiles().isEmpty()) return std::nullopt;
  return ToAnsiExact(selectedFiles().first());
}

QString ToolFileDialog::NameNotKeptMessage(const QString& name) {
  return QStringLiteral("%1\n\nThis name holds characters that this program cannot keep in file names "
                        "(it keeps them in the Windows-1252 code page, without control characters). "
                        "Nothing was saved or opened; choose another name or folder.")
      .arg(name);
}

// Control characters are no part of a name the tool writes into a
// configuration file's first line: a file naming such an image would not
// read as a configuration file again.
bool ToolFileDialog::CanKeepName(const QString& name) {
  return ToAnsiExact(name) && std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

bool ToolFileDialog::CanSaveUnder(const QString& name) { return !QFileInfo(name).fileName().contains('\\'); }

QString ToolFileDialog::NameNotSavedMessage(const QString& name) {
  return QStringLiteral("%1\n\nThis program takes a backslash (\\) in a file name as the end of a folder's "
                        "name and would save under the part after it. Nothing was saved; choose a name "
                        "without a backslash.")
      .arg(name);
}

void ToolFileDialog::accept() {
  for (const QString& file : selectedFiles()) {
    // A folder typed as the name is entered, not accepted.
    if (QFileInfo(file).isDir()) continue;
    if (!CanKeepName(file)) {
      ShowPlainMessage(this, NameNotKeptMessage(file));
      return;
    }
    if (acceptMode() == AcceptSave && !CanSaveUnder(file)) {
      ShowPlainMessage(this, NameNotSavedMessage(file));
      return;
    }
  }
  QFileDialog::accept();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "model/ui_seams.h"
#include "platform/file_dialog.h"
#include "platform/qt_seams.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A user's two tries in the next file dialog: a name first, then, should a
// message come up and the dialog stay open, a second name; and what came of
// them. Steps still pending when it goes (a dialog that took the first name
// closes before they run) go with it, so none reaches a later test.
class TwoTries : public QObject {
 public:
  TwoTries(const QString& first, const QString& second) {
    QTimer::singleShot(0, this, [this, first, second] {
      const QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_FALSE(dialog.isNull());
      QTimer::singleShot(0, this, [this, dialog, second] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          message = box->text();
          box->accept();
        }
        QTimer::singleShot(0, this, [this, dialog, second] {
          stillOpen = dialog && dialog->isVisible();
          if (!stillOpen) return;
          dialog->selectFile(second);
          static_cast<QDialog*>(dialog.data())->accept();
        });
      });
      dialog->selectFile(first);
      static_cast<QDialog*>(dialog.data())->accept();
    });
  }

  QString message;  // empty when none came up
  bool stillOpen = false;
};

// A name Windows-1252 cannot hold would be saved as "??.qvx" (or another
// file be opened), and one with a control character would make a first line
// that does not read as a configuration file again: the dialog says so and
// stays open for another name.
TEST(ToolFileDialog, RefusesNamesOutsideTheCodePage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("測試")));
  WriteFile(dir.filePath(QString::fromUtf8("测试.qvx")), "x");
  WriteFile(dir.filePath(QString::fromUtf8("測試/Kasse.qvx")), "x");
  WriteFile(dir.filePath(QString::fromUtf8("Käse.qvx")), "x");
  UiSeams ui;
  InstallQtSeams(ui);
  const struct {
    bool save;
    const char* name;  // UTF-8, in the folder
  } cases[] = {
      {true, "测试.qvx"},  {true, "测试"},        {true, "測試/Kasse.qvx"}, {true, "tab\there.qvx"},
      {false, "测试.qvx"}, {false, "測試/Kasse.qvx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.save ? "save " : "open ") + c.name);
    const QString refused = dir.filePath(QString::fromUtf8(c.name));
    const QString kept = dir.filePath(QString::fromUtf8("Käse.qvx"));
    TwoTries typed(refused, kept);
    const auto chosen = c.save ? ui.saveFile("QVX-Datei (*.qvx)", dir.path().toStdString(), "")
                               : ui.openFile("QVX-Datei (*.qvx)", dir.path().toStdString());
    EXPECT_TRUE(typed.stillOpen);
    EXPECT_TRUE(typed.message.contains(QString::fromUtf8(c.name).section('/', 0, 0))) << typed.message.toStdString();
    EXPECT_TRUE(typed.message.contains("cannot keep in file names"));
    // The second name, in Windows-1252 ("\xe4" is the a with dots).
    EXPECT_EQ(chosen, std::optional<std::string>(dir.path().toStdString() + "/K\xe4se.qvx"));
  }
}

// The tool takes the part after a name's last backslash as the name to save
// under: "a\b" typed into the dialog was saved as b.qvx and b.bin, over
// files of those names. A backslash in a folder's name does no harm.
TEST(ToolFileDialog, SavesUnderNoNameWithABackslash) {
  const struct {
    const char* name;
    bool saved;
  } cases[] = {
      {"/work/a\\b", false},          {"/work/a\\b.qvx", false}, {"/work/new\\", false},
      {"/work/a\\dir/Kasse.qvx", true}, {"/work/Kasse.qvx", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToolFileDialog::CanSaveUnder(c.name), c.saved) << c.name;
    if (!c.saved) {
      EXPECT_TRUE(ToolFileDialog::NameNotSavedMessage(c.name).startsWith(c.name));
    }
  }
}

TEST(ToolFileDialog, NamesOfTheCodePagePassUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  UiSeams ui;
  InstallQtSeams(ui);
  const QString name = dir.filePath(QString::fromUtf8("Büro €5.qvx"));
  TwoTries typed(name, name);
  const auto chosen = ui.saveFile("QVX-Datei (*.qvx)", dir.path().toStdString(), "");
  EXPECT_TRUE(typed.message.isEmpty());
  EXPECT_EQ(chosen, std::optional<std::string>(dir.path().toStdString() + "/B\xfcro \x80" "5.qvx"));
}

// The dialog learns a file's type from its name alone. Qt's own provider
// reads the first bytes, which under /proc (kmsg) waits for ever on the
// window's thread; a picture under a configuration's name tells them apart.
TEST(ToolFileDialog, TypesComeFromNamesNotContents) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  static constexpr char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0";
  const QByteArray png(kPngStart, sizeof kPngStart - 1);
  for (const char* name : {"picture.qvx", "picture"}) WriteFile(dir.filePath(name), png);
  ToolFileDialog dialog(nullptr, QFileDialog::AcceptOpen, "QVX-Datei (*.qvx)", dir.path());
  QAbstractFileIconProvider* icons = dialog.iconProvider();
  ASSERT_NE(icons, nullptr);
  for (const char* name : {"picture.qvx", "picture"}) {
    SCOPED_TRACE(name);
    const QFileInfo info(dir.filePath(name));
    // The fixture shows the difference: sniffing finds the picture.
    EXPECT_TRUE(QFileIconProvider().type(info).contains("PNG"));
    EXPECT_FALSE(icons->type(info).contains("PNG")) << icons->type(info).toStdString();
  }
  EXPECT_EQ(icons->type(QFileInfo(dir.path())), "Folder");
}

}  // namespace

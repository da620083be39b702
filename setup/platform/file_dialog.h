#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

// The file dialog of the main window: Qt's own widget dialog (the same on
// every desktop), which replaces a file without asking, as the tool's save
// does. Two things set it apart from a plain QFileDialog:
// - It never reads a file's contents to show it. Qt's default icon provider
//   sniffs a file's type from its first bytes, on the window's thread: under
//   /proc that read waits for ever (/proc/kmsg) and the window freezes, and
//   since the dialog keeps the folders visited in its history, it froze
//   again each time it opened. Here icons and types come from names alone.
// - It accepts only names that Windows-1252 can hold, the code page in which
//   the tool keeps every name: another name would be saved or looked for as
//   a different one ("测试" as "??"). Nor does it accept control characters,
//   which Windows file names never hold. It says so and stays open.
// - It saves under no name that holds a backslash: the tool takes the part
//   after a name's last backslash as the name, as in the names the unit
//   stores, so "a\b" would be saved as "b", over a file of that name.
class ToolFileDialog : public QFileDialog {
 public:
  ToolFileDialog(QWidget* parent, AcceptMode mode, const QString& filter, const QString& folder);

  // The accepted file's name in Windows-1252, or nothing when none was.
  std::optional<std::string> chosenName() const;

  // Whether the tool can keep the name as it stands, and the message shown
  // when it cannot.
  static bool CanKeepName(const QString& name);
  static QString NameNotKeptMessage(const QString& name);
  static bool CanSaveUnder(const QString& name);
  static QString NameNotSavedMessage(const QString& name);

 protected:
  void accept() override;
};

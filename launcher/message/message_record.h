#pragma once

class QMessageBox;
class QString;

// Writes what the box would show to the file at path, in UTF-8, in place of
// showing it: its title, icon, text format, whether the text can be
// selected, its buttons' texts, an empty line, then its text. The tests of
// the installation media read it; false when the file cannot be written.
bool RecordMessageBox(const QMessageBox& box, const QString& path);

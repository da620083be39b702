#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The controls the settings dialogs are built from, placed at fixed client
// positions and named for the language tables.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect where);
// An edit that takes at most `maxLength` typed characters, and with `admit`
// only the characters it accepts.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, QRect where,
                    std::function<bool(QChar)> admit = {});
// A flat speed button.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect where);

// A list of Windows-1252 entries with none selected; an editable one lets the
// user type, but a typed text never becomes an entry.
QComboBox* MakeListOf(QWidget* parent, const char* name, QRect where, const char* const* entries, size_t count,
                      bool editable);
template <size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, QRect where, const std::array<const char*, N>& entries,
                    bool editable) {
  return MakeListOf(parent, name, where, entries.data(), N, editable);
}

// Selects entry `position`; a position outside the list selects none.
void Select(QComboBox* list, int position);
// The position of the entry the list shows, -1 when none. In an editable
// list a typed text counts when it is an entry's text, blanks aside.
int SelectedEntry(const QComboBox* list);

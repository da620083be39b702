#pragma once

#include <QRect>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The controls the settings dialogs are built from, placed at fixed client
// positions and named for the language tables.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect where);
// An edit that takes at most `maxLength` typed characters.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, QRect where);
// A flat speed button.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect where);

// A list of Windows-1252 entries; an editable one lets the user type, but a
// typed text never becomes an entry.
template <size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, QRect where, const std::array<const char*, N>& entries,
                    bool editable);

// Selects entry `position`; a position outside the list selects none.
void Select(QComboBox* list, int position);
// The position of the entry the list shows, -1 when none. In an editable
// list a typed text counts when it is an entry's text, blanks aside.
int SelectedEntry(const QComboBox* list);

// Implementation of the template above.
QComboBox* MakeListOf(QWidget* parent, const char* name, QRect where, const char* const* entries, size_t count,
                      bool editable);
template <size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, QRect where, const std::array<const char*, N>& entries,
                    bool editable) {
  return MakeListOf(parent, name, where, entries.data(), N, editable);
}

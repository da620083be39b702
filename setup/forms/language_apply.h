#pragma once

#include <cstddef>
#include <string>

#include "language/language_tables.h"

class QObject;
class QWidget;
struct SetupState;

// The control a target names on its form, when it is there and of the kind
// the target sets: the form itself for its caption, else a QLabel,
// QAbstractButton, QCheckBox, QRadioButton, QGroupBox, QMenu or QAction, or
// QComboBox. Null for a filter and for a name the form lacks.
QObject* FindLanguageTarget(QWidget& form, const LanguageTarget& target);

// The filter string of the file dialog a filter target names, or null.
std::string* FindDialogFilter(SetupState& state, const char* name);

// Sets entry `index` of `section` to `text` (Windows-1252) on `form`. An
// index without a row, and a target the form does not have, change nothing.
void ApplyFormText(QWidget& form, SetupState& state, LanguageSection section, std::size_t index,
                   const std::string& text);

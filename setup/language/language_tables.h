#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "language/language_sections.h"

// What an entry of a form section retexts. The kind says which property is
// set and which control the name must find on its form.
enum class TargetKind {
  FormCaption,      // the form's title bar; the name is the form's class
  LabelCaption,     // a label
  ButtonCaption,    // a push, tool or speed button
  CheckBoxCaption,  // a (flat) check box
  RadioCaption,     // a (flat) radio button
  GroupCaption,     // a group box's title
  MenuCaption,      // a menu or menu item
  Filter,           // a file dialog's "description|pattern" filter
  ComboItem,        // one item of a run that fills a combo box's list
};

struct LanguageTarget {
  TargetKind kind;
  const char* name;  // the component's objectName on its form
};

// A form's table: row i is what entry i retexts; an empty row changes nothing.
using LanguageTable = std::span<const std::optional<LanguageTarget>>;

// The table of a form section; empty for the message sections.
LanguageTable FormTextTable(LanguageSection section);

// The target of an entry; none for a hole, an index beyond the table or a
// message section.
std::optional<LanguageTarget> FormTextTarget(LanguageSection section, std::size_t index);

// True when the entry is the first of its combo's run: it clears the list.
bool StartsComboRun(LanguageSection section, std::size_t index);

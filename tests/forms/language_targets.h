#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <string>

#include "forms/forms.h"
#include "forms/language.h"
#include "forms/language_apply.h"
#include "language/language_tables.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

// The form sections, in file order.
inline std::vector<LanguageSection> FormSections() {
  std::vector<LanguageSection> sections;
  for (const LanguageSectionInfo& info : kLanguageSections)
    if (info.target == SectionTarget::Form) sections.push_back(info.section);
  return sections;
}

// The class of the form a section retexts: its table's first row names it.
inline std::string FormName(LanguageSection section) { return FormTextTable(section)[0]->name; }

inline std::string SectionName(LanguageSection section) { return FormName(section) + " section"; }

// What a control shows, as Windows-1252 bytes: a caption as set (a label's as
// shown), a combo's items one a line. Empty for other objects.
inline std::string TextOf(const QObject* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return ToAnsi(label->text());
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return ToAnsi(button->text());
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return ToAnsi(group->title());
  if (auto* menu = qobject_cast<const QMenu*>(control)) return ToAnsi(menu->title());
  if (auto* action = qobject_cast<const QAction*>(control)) return ToAnsi(action->text());
  if (auto* combo = qobject_cast<const QComboBox*>(control)) {
    std::string items;
    for (int i = 0; i < combo->count(); ++i) items += ToAnsi(combo->itemText(i)) + "\n";
    return items;
  }
  return {};
}

// What a target shows; a filter as the dialog gets it.
inline std::string ShownText(QWidget& form, SetupState& state, const LanguageTarget& target) {
  if (target.kind == TargetKind::Filter) {
    const std::string* filter = FindDialogFilter(state, target.name);
    return filter ? *filter : "<no filter>";
  }
  QObject* control = FindLanguageTarget(form, target);
  if (!control) return "<missing>";
  if (target.kind == TargetKind::FormCaption) return ToAnsi(form.windowTitle());
  return TextOf(control);
}

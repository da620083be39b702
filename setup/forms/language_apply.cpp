/*
 * Applies one entry of the language file to a form. FormTextTarget turns a section and index into
 * a target naming a control by object name and kind. FindLanguageTarget looks that control up on
 * the form and checks its type, and ApplyFormText sets the converted text, then refits the
 * caption. Filter targets skip the form and overwrite the dialog filter strings kept in
 * SetupState. Combo entries build a list one item per entry, and an entry for which StartsComboRun
 * is true clears the list before adding.
 */
#include "forms/language_apply.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cstring>

#include "forms/caption_fit.h"
#include "language/caption_text.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

namespace {

template <typename Control>
Control* Find(QWidget& form, const char* name) {
  // findChild searches all descendants, not just direct children, and returns null when no child
  // of that type carries the name; callers treat that as "target absent".
  return form.findChild<Control*>(QString::fromLatin1(name));
}

// The table names a form by its class, TForm<n>; the form is named Form<n>.
bool IsFormItself(const QWidget& form, const char* name) {
  // name + 1 skips the 'T', so "TForm13" matches only a form named "Form13"; a name not starting
  // with 'T' never matches.
  return name[0] == 'T' && form.objectName() == QLatin1String(name + 1);
}

// Clearing a list would report a change of selection; the dialogs set their
// selection when they open, so the lists change silently here.
void AddComboItem(QComboBox& combo, bool startsRun, const std::string& text) {
  // The blocker lives until the function returns, so it covers both the clear and the addItem.
  const QSignalBlocker blocker(&combo);
  if (startsRun) combo.clear();
  combo.addItem(FromAnsi(text));
  // The open list shows every item whole, however narrow the box.
  QAbstractItemView* view = combo.view();
  // sizeHintForColumn(0) is the widest item's width, plus both frame edges and a 4-pixel margin;
  // recomputed per item, so after a run's last item the minimum fits the widest one.
  view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + 4);
}

}  // namespace

QObject* FindLanguageTarget(QWidget& form, const LanguageTarget& target) {
  switch (target.kind) {
    case TargetKind::FormCaption:
      return IsFormItself(form, target.name) ? &form : nullptr;
    case TargetKind::LabelCaption: return Find<QLabel>(form, target.name);
    case TargetKind::ButtonCaption: {
      QAbstractButton* button = Find<QAbstractButton>(form, target.name);
      // Check boxes and radio buttons are QAbstractButtons too; they have their own target kinds,
      // so a button caption never lands on one of them.
      const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
      return box ? nullptr : button;
    }
    case TargetKind::CheckBoxCaption: return Find<QCheckBox>(form, target.name);
    case TargetKind::RadioCaption: return Find<QRadioButton>(form, target.name);
    case TargetKind::GroupCaption: return Find<QGroupBox>(form, target.name);
    case TargetKind::MenuCaption:
      // Menus on the bar carry the name on the QMenu, while items and bar-level actions carry it
      // on the QAction, so the menu is tried first.
      if (QMenu* menu = Find<QMenu>(form, target.name)) return menu;
      return Find<QAction>(form, target.name);
    case TargetKind::ComboItem: return Find<QComboBox>(form, target.name);
    // Filters have no control; ApplyFormText handles them before the lookup.
    case TargetKind::Filter: return nullptr;
  }
  // Reached only for a kind value outside the enumerators.
  return nullptr;
}

std::string* FindDialogFilter(SetupState& state, const char* name) {
  const std::pair<const char*, std::string*> filters[] = {
      {"OpenDialog1", &state.OpenDialog1Filter},
      {"OpenDialog3", &state.OpenDialog3Filter},
      {"OpenDialog4", &state.OpenDialog4Filter},
      {"SaveDialog1", &state.SaveDialog1Filter},
  };
  for (const auto& [dialog, filter] : filters)
    if (std::strcmp(dialog, name) == 0) return filter;
  return nullptr;
}

void ApplyFormText(QWidget& form, SetupState& state, LanguageSection section, std::size_t index,
                   const std::string& text) {
  const auto target = FormTextTarget(section, index);
  // No row for this index: the entry is ignored.
  if (!target) return;
  if (target->kind == TargetKind::Filter) {
    // The filter is stored as the raw Windows-1252 bytes, unconverted, since it stays in the
    // model.
    if (std::string* filter = FindDialogFilter(state, target->name)) *filter = text;
    return;
  }
  QObject* control = FindLanguageTarget(form, *target);
  if (!control) return;
  switch (target->kind) {
    case TargetKind::FormCaption:
      form.setWindowTitle(FromAnsi(text));
      break;
    case TargetKind::LabelCaption: {
      auto* label = static_cast<QLabel*>(control);
      // Without a buddy a label shows '&' as it stands; it shows what a
      // button with the same caption would show instead.
      label->setText(FromAnsi(label->buddy() ? text : LabelShownText(text)));
      FitCaption(*label);
      break;
    }
    case TargetKind::ButtonCaption:
    case TargetKind::CheckBoxCaption:
    case TargetKind::RadioCaption: {
      auto* button = static_cast<QAbstractButton*>(control);
      button->setText(FromAnsi(text));
      FitCaption(*button);
      break;
    }
    case TargetKind::GroupCaption: {
      auto* group = static_cast<QGroupBox*>(control);
      group->setTitle(FromAnsi(text));
      FitCaption(*group);
      break;
    }
    case TargetKind::MenuCaption:
      // The control is a QMenu or a QAction, as FindLanguageTarget returned; the else branch
      // relies on that.
      if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(FromAnsi(text));
      else
        static_cast<QAction*>(control)->setText(FromAnsi(text));
      break;
    case TargetKind::ComboItem:
      AddComboItem(*static_cast<QComboBox*>(control), StartsComboRun(section, index), text);
      break;
    case TargetKind::Filter:
      break;
  }
}

/*
 * Factory helpers that create, name and place the dialogs' controls, plus two helpers that set and
 * read a combo box's position. Each Make function parents the control to the given widget, which
 * then owns it through Qt's parent-child ownership.
 */
#include "forms/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/text_codec.h"
#include "platform/typed_limit.h"

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Plain text format keeps a caption containing '<' from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(where);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, QRect where, std::function<bool(QChar)> admit) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(where);
  // The validator is parented to the edit, so it is deleted with the edit. An empty admit is
  // passed on as it is.
  edit->setValidator(new TypedLimit(maxLength, std::move(admit), edit));
  return edit;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect where) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setAutoRaise(true);
  button->setGeometry(where);
  return button;
}

QComboBox* MakeListOf(QWidget* parent, const char* name, QRect where, const char* const* entries, size_t count,
                      bool editable) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(where);
  list->setEditable(editable);
  // NoInsert keeps typed text from ever being added as an entry.
  list->setInsertPolicy(QComboBox::NoInsert);
  for (size_t i = 0; i < count; ++i) list->addItem(FromAnsi(entries[i]));
  // Nothing is selected at first, in editable lists too.
  list->setCurrentIndex(-1);
  return list;
}

void Select(QComboBox* list, int position) {
  // The blocker keeps currentIndexChanged handlers from running on a selection made by code.
  const QSignalBlocker blocker(list);
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

int SelectedEntry(const QComboBox* list) {
  if (!list->isEditable()) return list->currentIndex();
  const QString typed = list->currentText().trimmed();
  // The current index wins while its text still matches, so a duplicate entry resolves to the
  // chosen one; otherwise the first match is taken. For example, with entries "9600" and "19200",
  // typing " 19200 " gives 1, and typing "300" gives -1.
  if (list->currentIndex() >= 0 && list->itemText(list->currentIndex()).trimmed() == typed) return list->currentIndex();
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).trimmed() == typed) return i;
  return -1;
}

#include "platform/typed_limit.h"

#include <QLineEdit>
#include <algorithm>

TypedLimit::TypedLimit(int maxLength, std::function<bool(QChar)> admit, QLineEdit* edit)
    : QValidator(edit), maxLength_(maxLength), admit_(std::move(admit)), edit_(edit) {
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

// The edit counts as unmodified while its text comes from code: setText
// validates too, and what it sets is shown whole.
QValidator::State TypedLimit::validate(QString& input, int&) const {
  if (!edit_->isModified()) return Acceptable;
  if (input.size() > maxLength_ && input.size() >= shown_.size()) return Invalid;
  if (inadmissible(input) > inadmissible(shown_)) return Invalid;
  return Acceptable;
}

qsizetype TypedLimit::inadmissible(const QString& text) const {
  if (!admit_) return 0;
  return std::count_if(text.begin(), text.end(), [this](QChar c) { return !admit_(c); });
}

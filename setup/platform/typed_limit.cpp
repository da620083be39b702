#include "platform/typed_limit.h"

#include <QLineEdit>
#include <algorithm>

TypedLimit::TypedLimit(int maxLength, std::function<bool(QChar)> admit, QLineEdit* edit)
    : QValidator(edit), maxLength_(maxLength), admit_(std::move(admit)), edit_(edit) {
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

// The edit counts as unmodified while its text comes from code: setText
// validates too, and what it sets is shown whole.
QValidator::State TypedLimit::validate(QString& input, int& pos) const {
  if (!edit_->isModified()) return Acceptable;
  if (input.size() > maxLength_ && input.size() >= shown_.size() && !keepWhatFits(input, pos)) return Invalid;
  if (inadmissible(input) > inadmissible(shown_)) return Invalid;
  return Acceptable;
}

// What was typed or pasted ends at the cursor, and the text behind the cursor
// is the tail of the text shown before. The insertion starts at the latest
// where the text in front of it parts from the shown one: a pasted start that
// repeats the selection it replaces cuts to the same text either way.
bool TypedLimit::keepWhatFits(QString& input, int& pos) const {
  const qsizetype tail = input.size() - pos;
  const qsizetype sharedHead = std::min<qsizetype>(pos, shown_.size() - tail);
  qsizetype start = 0;
  while (start < sharedHead && input[start] == shown_[start]) ++start;
  const qsizetype end = maxLength_ - tail;
  if (end < start) return false;
  input.remove(end, pos - end);
  pos = static_cast<int>(end);
  return input != shown_;
}

qsizetype TypedLimit::inadmissible(const QString& text) const {
  if (!admit_) return 0;
  return std::count_if(text.begin(), text.end(), [this](QChar c) { return !admit_(c); });
}

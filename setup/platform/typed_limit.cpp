#include "platform/typed_limit.h"

#include <algorithm>

TypedLimit::TypedLimit(int maxLength, std::function<bool(QChar)> admit, QObject* parent)
    : QValidator(parent), maxLength_(maxLength), admit_(std::move(admit)) {}

QValidator::State TypedLimit::validate(QString& input, int&) const {
  if (input.size() > maxLength_) return Invalid;
  if (admit_ && !std::all_of(input.begin(), input.end(), admit_)) return Invalid;
  return Acceptable;
}

#pragma once

#include <QValidator>
#include <functional>

// The platform's edit limit: the user types or pastes at most `maxLength`
// characters, while a text set from code is shown whole. QLineEdit's own
// maxLength cuts text set from code, so a stored 1000 would show, and be
// accepted, as 100. Optionally only characters that `admit` accepts can be
// typed or pasted.
class TypedLimit : public QValidator {
 public:
  TypedLimit(int maxLength, std::function<bool(QChar)> admit, QObject* parent);

  State validate(QString& input, int& pos) const override;

 private:
  int maxLength_;
  std::function<bool(QChar)> admit_;
};

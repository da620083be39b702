#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

// The platform's edit limit: the user types or pastes at most `maxLength`
// characters (of a longer paste, its start up to the room left), while a text set from code is shown whole. QLineEdit's own
// maxLength cuts text set from code, so a stored 1000 would show, and be
// accepted, as 100. Optionally only characters that `admit` accepts can be
// typed or pasted. A text set from code that breaks either rule can be
// shortened and its characters taken out, but nothing can be added to it.
class TypedLimit : public QValidator {
 public:
  TypedLimit(int maxLength, std::function<bool(QChar)> admit, QLineEdit* edit);

  State validate(QString& input, int& pos) const override;

 private:
  // Cuts the insertion that ends at `pos` to the room the limit leaves;
  // false when that leaves the shown text as it was.
  bool keepWhatFits(QString& input, int& pos) const;
  qsizetype inadmissible(const QString& text) const;

  int maxLength_;
  std::function<bool(QChar)> admit_;
  const QLineEdit* edit_;
  QString shown_;  // the edit's text before the change being validated
};

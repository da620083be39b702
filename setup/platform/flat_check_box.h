#pragma once

#include <QCheckBox>

// A check box whose Click is raised whenever its ticked state changes, by the
// user or from code, and only then: setting the state it already has raises
// nothing. Loading a data set relies on this to run the field handler.
class TFlatCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TFlatCheckBox(const QString& caption, QWidget* parent = nullptr);

 signals:
  void Click();
};

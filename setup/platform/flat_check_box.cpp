/*
 * Forwards toggled as Click, so only real state changes raise it.
 */
#include "platform/flat_check_box.h"

TFlatCheckBox::TFlatCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  connect(this, &QCheckBox::toggled, this, &TFlatCheckBox::Click);
}

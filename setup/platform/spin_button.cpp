/*
 * Runs the spin button's press-and-hold cycle: a press records the held half, clicks once and
 * starts the repeat timer, each timeout clicks again, and release stops the timer and forgets the
 * half. A click picks the up or down handler from the held half, so it relies on a press having
 * set that half, and a handler that throws ends the hold before the error is shown.
 */
#include "platform/spin_button.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <exception>

#include "platform/application_object.h"

namespace {

QToolButton* MakeHalf(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* half = new QToolButton(parent);
  half->setObjectName(name);
  half->setArrowType(arrow);
  half->setFocusPolicy(Qt::NoFocus);
  return half;
}

}  // namespace

TCSpinButton::TCSpinButton(QWidget* parent)
    : QWidget(parent),
      UpButton(MakeHalf(this, "UpButton", Qt::UpArrow)),
      DownButton(MakeHalf(this, "DownButton", Qt::DownArrow)),
      repeatTimer_(new QTimer(this)) {
  UpButton->setAccessibleName(QStringLiteral("up"));
  DownButton->setAccessibleName(QStringLiteral("down"));
  repeatTimer_->setObjectName("RepeatTimer");
  connect(repeatTimer_, &QTimer::timeout, this, &TCSpinButton::repeat);
  for (QToolButton* half : {UpButton, DownButton}) {
    connect(half, &QToolButton::pressed, this, [this, half] { press(half); });
    connect(half, &QToolButton::released, this, &TCSpinButton::release);
  }
}

// The up half gets the rounded-down half of the height and the down half the rest: at a height of
// 21 the up half covers rows 0 to 9 and the down half the 11 rows from 10.
void TCSpinButton::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  UpButton->setGeometry(0, 0, width(), upper);
  DownButton->setGeometry(0, upper, width(), height() - upper);
}

void TCSpinButton::press(QToolButton* half) {
  held_ = half;
  repeatTimer_->start(kRepeatDelayMs);
  click();
}

void TCSpinButton::release() {
  repeatTimer_->stop();
  held_ = nullptr;
}

void TCSpinButton::repeat() {
  // The timer's first wait was the 400 ms delay; setting the interval here makes every later
  // timeout come 100 ms apart.
  repeatTimer_->setInterval(kRepeatIntervalMs);
  click();
}

void TCSpinButton::click() {
  QToolButton* half = held_;
  const auto& handler = half == UpButton ? OnUpClick : OnDownClick;
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    half->setDown(false);
    release();
    if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance()))
      application->ShowException(error);
  }
}

#include "platform/qt_device_seams.h"

#include <QCoreApplication>
#include <algorithm>

QtReplyTimer::QtReplyTimer(int intervalMs, std::function<void()> onTimeout) {
  timer_.setInterval(intervalMs);
  // A coarse timer may fire up to 5 % early; the time-out is a promise to the unit.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
}

void QtReplyTimer::start() {
  if (!timer_.isActive()) timer_.start();
}

void QtReplyTimer::restart() {
  timer_.stop();
  timer_.start();
}

void QtReplyTimer::stop() { timer_.stop(); }

bool QtReplyTimer::isActive() const { return timer_.isActive(); }

QtEventPump::QtEventPump() { clock_.start(); }

int64_t QtEventPump::nowMs() { return clock_.elapsed(); }

void QtEventPump::processEvents(int64_t maxWaitMs) {
  // The single-shot timer wakes the wait below when nothing else does. A
  // coarse timer would be moved onto a round time, up to 5 % late: ten
  // milliseconds more for the one-second wait after programming.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::max<int64_t>(maxWaitMs, 0)));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

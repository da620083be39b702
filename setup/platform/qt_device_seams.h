#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "device/device_seams.h"

// A QTimer of fixed interval behind ReplyTimer. QTimer::start() restarts a
// running timer, so "start" first asks whether it runs.
class QtReplyTimer : public ReplyTimer {
 public:
  QtReplyTimer(int intervalMs, std::function<void()> onTimeout);

  void start() override;
  void restart() override;
  void stop() override;
  bool isActive() const override;

 private:
  QTimer timer_;
};

// QElapsedTimer and QCoreApplication::processEvents.
class QtEventPump : public EventPump {
 public:
  QtEventPump();
  int64_t nowMs() override;
  void processEvents(int64_t maxWaitMs) override;

 private:
  QElapsedTimer clock_;
};

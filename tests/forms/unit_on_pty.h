#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "core/unit.h"
#include "pty.h"
#include "scoped_env.h"

namespace {

// The simulated unit at the far end of a pseudo-terminal that the tool's
// port opens. A window test mixes it into its fixture and pumps the event
// loop through serve(), which carries the bytes both ways.
class UnitOnPty {
 protected:
  void bridge() {
    const auto heard = pty.read(4096, 0);
    if (!heard.empty()) unit.receive(heard, clock.elapsed());
    unit.advance(clock.elapsed());
    const auto replies = unit.takeOutbox();
    if (!replies.empty()) pty.write(replies);
  }

  bool serve(const std::function<bool()>& done, int timeoutMs = kPtyPatienceMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
      if (waited.elapsed() > timeoutMs) return false;
      bridge();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
  }

  Pty pty;
  ScopedEnv port{"QVX_SERIAL_PORT", pty.path().c_str()};
  unitsim::Unit unit;
  QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
};

}  // namespace

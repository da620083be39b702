#pragma once

// In-memory stand-ins for what the device link reaches, for the receive
// handler's fuzzer. Time moves only when the link pumps events or the input
// says so, so every wait ends after a handful of calls.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "device/device_seams.h"
#include "device/serial_port.h"

namespace rxfuzz {

// Aborts so that libFuzzer keeps the input that broke the invariant.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

struct Clock {
  int64_t now = 0;
};

class Timer : public ReplyTimer {
 public:
  Timer(Clock& clock, int intervalMs) : clock_(clock), interval_(intervalMs) {}
  void start() override {
    if (!active) restart();
  }
  void restart() override {
    active = true;
    deadline = clock_.now + interval_;
  }
  void stop() override { active = false; }
  bool isActive() const override { return active; }

  // As the event loop would: a due timer goes off once and then keeps running.
  void fireIfDue() {
    if (active && clock_.now >= deadline) fire();
  }
  void fire() {
    if (!active) return;
    deadline = clock_.now + interval_;
    if (onTimeout) onTimeout();
  }

  bool active = false;
  int64_t deadline = 0;
  std::function<void()> onTimeout;

 private:
  Clock& clock_;
  int interval_;
};

// Each call moves the clock by a fixed step; what the input armed for "while
// events are processed" runs first, nested to a bounded depth.
class Pump : public EventPump {
 public:
  static constexpr int64_t kStepMs = 50;
  static constexpr int kMaxDepth = 3;

  Pump(Clock& clock, Timer& timer1, Timer& timer2) : clock_(clock), timer1_(timer1), timer2_(timer2) {}
  int64_t nowMs() override { return clock_.now; }
  void processEvents(int64_t) override {
    ++calls;
    if (depth < kMaxDepth && !armed.empty()) {
      auto run = std::move(armed.front());
      armed.pop_front();
      ++depth;
      run();
      --depth;
    }
    advance(kStepMs);
  }
  void advance(int64_t ms) {
    clock_.now += ms;
    timer1_.fireIfDue();
    timer2_.fireIfDue();
  }

  int depth = 0;
  int64_t calls = 0;
  std::deque<std::function<void()>> armed;

 private:
  Clock& clock_;
  Timer& timer1_;
  Timer& timer2_;
};

class Port : public SerialPort {
 public:
  bool setActive(bool on) override {
    if (on && failOpen) return active;
    active = on;
    return true;
  }
  bool isActive() const override { return active; }
  void send(const uint8_t* data, size_t count) override {
    Require(count > 0 && count <= 600);
    sentBytes += count;
    last.assign(data, data + count);
  }
  size_t bytesWaiting() override { return rx.size(); }
  size_t read(uint8_t* buffer, size_t count) override {
    const size_t n = std::min(count, rx.size());
    std::copy_n(rx.begin(), n, buffer);
    rx.erase(rx.begin(), rx.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
  }
  void discardInput() override { rx.clear(); }
  void arrive(const uint8_t* data, size_t count) { rx.insert(rx.end(), data, data + count); }

  bool active = false;
  bool failOpen = false;
  size_t sentBytes = 0;
  std::vector<uint8_t> last;
  std::deque<uint8_t> rx;
};

class Progress : public ProgressWindow {
 public:
  void showModeless(int m, int p, const std::string&) override { showModeless(m, p); }
  void showModeless(int m, int p) override {
    Require(m > 0 && p >= 0 && p <= m);
    max = m, position = p, visible = true;
  }
  void setPosition(int p) override {
    Require(p >= 0 && p <= max);
    position = p;
  }
  void setCaption(const std::string& c) override { Require(c.size() < 256); }
  bool isVisible() const override { return visible; }
  void close() override { visible = false; }

  int max = 1, position = 0;
  bool visible = false;
};

class Info : public InfoWindow {
 public:
  // A date byte above 99 shows with three digits.
  void setLabels(const std::string& name, const std::string& date) override {
    Require(name.size() <= 20 && date.size() >= 15 && date.size() <= 20);
  }
  void showModal() override { ++shown; }
  int shown = 0;
};

class Cursor : public ScreenCursor {
 public:
  void showHourglass() override {}
  void showArrow() override {}
  void nudgeMouse() override {}
};

class Dialog : public PortDialog {
 public:
  void execute() override {}
};

class FixedClock : public LocalClock {
 public:
  std::tm now() override {
    std::tm t{};
    t.tm_mday = 31, t.tm_mon = 11, t.tm_year = 124, t.tm_hour = 23, t.tm_min = 59, t.tm_sec = 58;
    return t;
  }
};

}  // namespace rxfuzz

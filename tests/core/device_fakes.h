/*
 * Fakes for the seams DeviceLink works through (serial port, two reply timers, event pump,
 * progress and info windows, cursor, port dialog and local clock), plus LinkRig, which wires them
 * to one SetupState. FakeTime is the shared clock: each processEvents moves it on by 1 ms, and
 * each step runs every timer check, so timeouts fire inside an event loop the link is running.
 * Bytes reach the link through Deliver, or through the pump's surface hook once the port is
 * active. Each fake records what it was asked to do in public fields that tests inspect.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "device/device_link.h"
#include "model/setup_state.h"

namespace devtest {

using Bytes = std::vector<uint8_t>;

inline Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
// Frames a command word behind a leading 0x1B: "AB" gives {0x1B, 'A', 'B'}, one byte longer than
// the word.
inline Bytes Record(std::string_view word) {
  Bytes r(word.size() + 1, 0x1B);
  std::copy(word.begin(), word.end(), r.begin() + 1);
  return r;
}
inline const Bytes kAck{0x1B, 0x06};

// Milliseconds on a scale the test moves; timers fire as it passes them.
struct FakeTime {
  int64_t now = 0;
  std::vector<std::function<void()>> checks;
  // Steps one millisecond at a time, so a deadline inside a long advance fires at its exact
  // millisecond and later checks see the time after it.
  void advance(int64_t ms) {
    for (int64_t i = 0; i < ms; ++i) {
      ++now;
      for (auto& check : checks) check();
    }
  }
};

class FakeTimer : public ReplyTimer {
 public:
  FakeTimer(FakeTime& time, int intervalMs) : time_(time), interval_(intervalMs) {
    // The check captures this, so the timer has to outlive any later advance on the same FakeTime.
    time_.checks.push_back([this] {
      if (active && time_.now >= deadline) {
        // Clears active before onTimeout runs, so the handler can arm the timer again and each
        // arming fires at most once.
        active = false;
        ++fired;
        if (onTimeout) onTimeout();
      }
    });
  }
  // start leaves the deadline of a running timer alone, while restart always moves it; starts
  // counts calls even when nothing changes.
  void start() override {
    ++starts;
    if (!active) {
      active = true;
      deadline = time_.now + interval_;
    }
  }
  void restart() override {
    ++restarts;
    active = true;
    deadline = time_.now + interval_;
  }
  void stop() override { active = false; }
  bool isActive() const override { return active; }

  bool active = false;
  int64_t deadline = 0;
  int starts = 0, restarts = 0, fired = 0;
  std::function<void()> onTimeout;

 private:
  FakeTime& time_;
  int interval_;
};

// Each processEvents moves time by one millisecond and runs what the test put in.
class FakePump : public EventPump {
 public:
  explicit FakePump(FakeTime& time) : time_(time) {}
  int64_t nowMs() override { return time_.now; }
  // Held operating-system bytes surface first, then the test's hook runs, then time moves on, so a
  // timeout can fire after that round's bytes were seen.
  void processEvents(int64_t) override {
    ++calls;
    if (surface) surface();
    if (duringEvents) duringEvents();
    time_.advance(1);
  }
  int calls = 0;
  std::function<void()> surface;  // set by LinkRig
  std::function<void()> duringEvents;

 private:
  FakeTime& time_;
};

class FakePort : public SerialPort {
 public:
  bool setActive(bool on) override {
    // failOpen only stops a closed port from opening; opens and closes count only real changes of
    // state.
    if (on && !active && failOpen) return false;
    if (on && !active) ++opens;
    if (!on && active) ++closes;
    active = on;
    return true;
  }
  bool isActive() const override { return active; }
  void send(const uint8_t* data, size_t count) override {
    sent.emplace_back(data, data + count);
    // Each send is one entry in sent, and onSent lets a scripted unit queue its reply within the
    // same call.
    if (onSent) onSent(sent.back());
  }
  size_t bytesWaiting() override { return rx.size(); }
  size_t read(uint8_t* buffer, size_t count) override {
    size_t n = std::min(count, rx.size());
    for (size_t i = 0; i < n; ++i) {
      buffer[i] = rx.front();
      rx.pop_front();
    }
    return n;
  }
  void discardInput() override {
    // discarded counts bytes dropped from both rx and osBuffer.
    discarded += rx.size() + osBuffer.size();
    rx.clear();
    osBuffer.clear();
  }
  // Only queues bytes and raises no event; Deliver does both.
  void arrive(const Bytes& bytes) { rx.insert(rx.end(), bytes.begin(), bytes.end()); }

  bool active = false;
  bool failOpen = false;
  int opens = 0, closes = 0;
  size_t discarded = 0;
  std::deque<uint8_t> rx;
  // Bytes the operating system holds for the port, such as those that came
  // while it was closed: they reach rx, with an event, only once the event
  // loop runs.
  Bytes osBuffer;
  std::vector<Bytes> sent;
  std::function<void(const Bytes&)> onSent;
};

class FakeProgress : public ProgressWindow {
 public:
  void showModeless(int m, int p, const std::string& c) override {
    max = m, position = p, caption = c, visible = true;
    ++shows;
  }
  void showModeless(int m, int p) override {
    max = m, position = p, visible = true;
    ++shows;
  }
  void setPosition(int p) override {
    position = p;
    positions.push_back(p);
  }
  void setCaption(const std::string& c) override {
    caption = c;
    captions.push_back(c);
  }
  bool isVisible() const override { return visible; }
  void close() override {
    visible = false;
    ++closes;
  }
  int max = 0, position = 0, shows = 0, closes = 0;
  bool visible = false;
  std::string caption;
  std::vector<std::string> captions;
  std::vector<int> positions;
};

class FakeInfo : public InfoWindow {
 public:
  void setLabels(const std::string& n, const std::string& d) override { name = n, date = d; }
  void showModal() override { ++shown; }
  // The dashed defaults show whether setLabels was ever called.
  std::string name = "----------------------", date = "----------------------";
  int shown = 0;
};

class FakeCursor : public ScreenCursor {
 public:
  void showHourglass() override { hourglass = true; }
  void showArrow() override { hourglass = false; }
  void nudgeMouse() override { ++nudges; }
  bool hourglass = false;
  int nudges = 0;
};

class FakePortDialog : public PortDialog {
 public:
  explicit FakePortDialog(FakePort& port) : port_(port) {}
  void execute() override {
    ++runs;
    portOpenDuringDialog = port_.active;
  }
  int runs = 0;
  bool portOpenDuringDialog = true;

 private:
  FakePort& port_;
};

class FakeLocalClock : public LocalClock {
 public:
  // onNow runs before value is returned, so a test can change state in the middle of a clock read.
  std::tm now() override {
    ++calls;
    if (onNow) onNow();
    return value;
  }
  std::tm value{};
  int calls = 0;
  std::function<void()> onNow;
};

inline std::tm MakeTm(int day, int month, int year, int hour, int minute, int second) {
  std::tm t{};
  // Converts the 1-based month and full year into tm's form: month 1 becomes tm_mon 0 and year
  // 1900 becomes tm_year 0.
  t.tm_mday = day, t.tm_mon = month - 1, t.tm_year = year - 1900;
  t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
  return t;
}

// A state, the fakes, and a link between them. Messages shown are collected.
struct LinkRig {
  SetupState state;
  FakeTime time;
  FakePort port;
  // Timer1 runs at 2000 ms and timer2 at 200 ms.
  FakeTimer timer1{time, 2000};
  FakeTimer timer2{time, 200};
  FakePump pump{time};
  FakeProgress progress;
  FakeInfo info;
  FakeCursor cursor;
  FakePortDialog portDialog{port};
  FakeLocalClock clock;
  std::vector<std::string> messages;
  MemoryCodec codec;
  ExchangeHooks hooks;
  std::unique_ptr<DeviceLink> link;

  LinkRig() {
    // Each message reads "m<id>:", so tests can match shown text against Msg(id).
    for (std::size_t m = 0; m < kMessageCount; ++m) state.MessageTable[m] = "m" + std::to_string(m) + ":";
    state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    Rebuild();
  }

  // After codec or hooks were changed.
  void Rebuild() {
    link = std::make_unique<DeviceLink>(
        state, DeviceSeams{port, timer1, timer2, pump, progress, info, cursor, portDialog, clock}, codec,
        hooks);
    // The callbacks go through link, so they reach whichever DeviceLink was built last.
    timer1.onTimeout = [this] { link->Timer1Timer(); };
    timer2.onTimeout = [this] { link->Timer2Timer(); };
    pump.surface = [this] {
      if (!port.active || port.osBuffer.empty()) return;
      // std::exchange empties osBuffer before delivery, so a pump call made from inside
      // Serial1RxChar finds nothing left to hand over twice.
      Deliver(std::exchange(port.osBuffer, {}));
    };
  }

  std::string Msg(MessageId id) const { return state.MessageTable[id]; }

  // Bytes arrive and the port raises its event.
  void Deliver(const Bytes& bytes) {
    port.arrive(bytes);
    link->Serial1RxChar();
  }
};

}  // namespace devtest

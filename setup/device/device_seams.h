#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// What the device exchange needs of timers, the event loop and the windows.
// The forms implement these over Qt; tests implement them in memory.

// A timer that calls back on the UI thread when it runs out.
class ReplyTimer {
 public:
  virtual ~ReplyTimer() = default;
  // Switches on; a timer that already runs keeps counting.
  virtual void start() = 0;
  // Switches off and on again: the interval begins anew.
  virtual void restart() = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

// The tick counter and "process pending window messages".
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual int64_t nowMs() = 0;
  // Handles what is pending; when nothing is, sleeps until something comes
  // or maxWaitMs have passed, so that a long wait does not spin.
  virtual void processEvents(int64_t maxWaitMs) = 0;
};

// The progress window Form6 with its ProgressBar1, shown modeless.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  virtual void showModeless(int max, int position, const std::string& caption) = 0;
  // Shown without changing its caption (the picture scan keeps the last one).
  virtual void showModeless(int max, int position) = 0;
  virtual void setPosition(int position) = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual bool isVisible() const = 0;
  virtual void close() = 0;
};

// The unit-info dialog TForm7: its two value labels, and showing it modal.
class InfoWindow {
 public:
  virtual ~InfoWindow() = default;
  virtual void setLabels(const std::string& configName, const std::string& programmingDate) = 0;
  virtual void showModal() = 0;
};

// The screen cursor and the mouse pointer.
class ScreenCursor {
 public:
  virtual ~ScreenCursor() = default;
  virtual void showHourglass() = 0;
  virtual void showArrow() = 0;
  // Moves the pointer one pixel right and one down, so that the window
  // system shows the restored cursor at once.
  virtual void nudgeMouse() = 0;
};

// The serial component's own port dialog (TSerExtDlg), applying the choice to
// the port.
class PortDialog {
 public:
  virtual ~PortDialog() = default;
  virtual void execute() = 0;
};

// The PC's local time.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual std::tm now() = 0;
};

class SystemLocalClock : public LocalClock {
 public:
  std::tm now() override;
};

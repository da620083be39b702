#include "baseline_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The wire restated here, as the simulated unit restates it: a wrong constant
// on the tool's side then shows as a difference instead of passing on both.
constexpr size_t kBlock = 64;
constexpr uint8_t kAck[] = {0x1B, 0x06};
constexpr int kReplyTimeoutMs = 2000;
constexpr int kDrainMs = 10;
constexpr int kEndWaitMs = 1000;
constexpr int kReadBackBlocks = 269;

using Clock = std::chrono::steady_clock;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The tool's waits count whole milliseconds of its tick counter and end once
// more than `ms` have passed; this one does the same, sleeping instead.
void WaitMs(int ms) {
  const int64_t start = NowMs();
  while (NowMs() - start <= ms) usleep(200);
}

// Writes everything, waiting for room in the driver when it is full.
void WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes = bytes.subspan(static_cast<size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      ::poll(&out, 1, kReplyTimeoutMs);
    } else if (n < 0 && errno != EINTR) {
      return;
    }
  }
}

// The plain POSIX side: it blocks in poll() and sleeps through its waits.
class PosixPort {
 public:
  explicit PosixPort(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    if (fd_ < 0) return;
    termios raw{};
    tcgetattr(fd_, &raw);
    cfmakeraw(&raw);
    cfsetspeed(&raw, B57600);
    tcsetattr(fd_, TCSANOW, &raw);
  }
  ~PosixPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixPort(const PosixPort&) = delete;
  PosixPort& operator=(const PosixPort&) = delete;
  bool ok() const { return fd_ >= 0; }

  void drain() {
    tcflush(fd_, TCIFLUSH);
    WaitMs(kDrainMs);
    tcflush(fd_, TCIFLUSH);
  }
  void wait(int ms) { WaitMs(ms); }

  void send(std::span<const uint8_t> bytes) { WriteAll(fd_, bytes); }
  // Everything waiting once more than `threshold` bytes have come, as the
  // tool takes a reply; empty when the unit stays silent.
  std::vector<uint8_t> awaitMoreThan(size_t threshold) {
    std::vector<uint8_t> got;
    uint8_t buffer[1024];
    while (got.size() <= threshold) {
      pollfd in{fd_, POLLIN, 0};
      if (::poll(&in, 1, kReplyTimeoutMs) <= 0) return {};
      for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        got.insert(got.end(), buffer, buffer + n);
      }
    }
    return got;
  }

 private:
  int fd_;
};

// The least a Qt program can do: QSerialPort read from the event loop, which
// waits between replies and through the protocol's waits as the tool's does;
// bytes written straight to the driver, as the tool writes them.
class QtPort {
 public:
  explicit QtPort(const std::string& path) : port_(QString::fromStdString(path)) {
    port_.setBaudRate(57600);
    ok_ = port_.open(QIODevice::ReadWrite);
    QObject::connect(&port_, &QSerialPort::readyRead, &loop_, &QEventLoop::quit);
    QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    timeout_.setSingleShot(true);
    timeout_.setTimerType(Qt::PreciseTimer);
  }
  bool ok() const { return ok_; }

  void drain() {
    port_.clear(QSerialPort::Input);
    wait(kDrainMs);
    port_.clear(QSerialPort::Input);
  }
  // Counts whole milliseconds as WaitMs does, with the event loop running.
  void wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 passed = 0; passed <= ms; passed = clock.elapsed()) {
      timeout_.start(static_cast<int>(ms - passed + 1));
      loop_.exec();
    }
    timeout_.stop();
  }

  void send(std::span<const uint8_t> bytes) { WriteAll(port_.handle(), bytes); }

  std::vector<uint8_t> awaitMoreThan(size_t threshold) {
    timeout_.start(kReplyTimeoutMs);
    while (static_cast<size_t>(port_.bytesAvailable()) <= threshold) {
      if (!timeout_.isActive()) return {};
      loop_.exec();
    }
    timeout_.stop();
    const QByteArray got = port_.readAll();
    return std::vector<uint8_t>(got.begin(), got.end());
  }

 private:
  QSerialPort port_;
  QEventLoop loop_;
  QTimer timeout_;
  bool ok_ = false;
};

template <typename Port>
void SendRecord(Port& port, std::string_view word) {
  std::vector<uint8_t> record{0x1B};
  record.insert(record.end(), word.begin(), word.end());
  port.send(record);
}

// Marks the phases' boundaries as they pass and hands them over at the end.
class PhaseClock {
 public:
  explicit PhaseClock(Clock::time_point start) : start_(start) {}
  void firstRecordWritten() { firstRecord_ = Clock::now(); }
  void replyRead() { lastReply_ = Clock::now(); }
  double finish(BaselinePhases* phases) const {
    const Clock::time_point end = Clock::now();
    if (phases) {
      const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
      };
      *phases = {ms(start_, firstRecord_), ms(firstRecord_, lastReply_), ms(lastReply_, end)};
    }
    return std::chrono::duration<double, std::milli>(end - start_).count();
  }

 private:
  Clock::time_point start_, firstRecord_, lastReply_;
};

bool IsAck(const std::vector<uint8_t>& reply) {
  return reply.size() >= 2 && reply[0] == kAck[0] && reply[1] == kAck[1];
}

template <typename Port>
double Program(const std::string& portPath, const BaselineProgramData& data, BaselinePhases* phases) {
  PhaseClock clock(Clock::now());
  {
    Port port(portPath);
    if (!port.ok()) return -1;
    port.drain();
    SendRecord(port, "QVX2000PROMxxx");
    clock.firstRecordWritten();
    struct Part {
      std::string_view announce;
      std::span<const uint8_t> bytes;
    };
    for (const Part& part : {Part{"", data.image}, Part{"QVX2000EEPRxxx", data.settings},
                             Part{"QVXMASKxxxxxxx", data.text}}) {
      if (!part.announce.empty()) {
        if (!IsAck(port.awaitMoreThan(1))) return -1;
        SendRecord(port, part.announce);
      }
      for (size_t at = 0; at < part.bytes.size(); at += kBlock) {
        if (!IsAck(port.awaitMoreThan(1))) return -1;
        port.send(part.bytes.subspan(at, kBlock));
      }
    }
    if (!IsAck(port.awaitMoreThan(1))) return -1;
    clock.replyRead();
    port.wait(kEndWaitMs);
  }
  return clock.finish(phases);
}

template <typename Port>
double ReadBack(const std::string& portPath, BaselinePhases* phases) {
  PhaseClock clock(Clock::now());
  {
    Port port(portPath);
    if (!port.ok()) return -1;
    port.drain();
    SendRecord(port, "PROMREADqvxxxx");
    clock.firstRecordWritten();
    for (int k = 1; k <= kReadBackBlocks; ++k) {
      if (port.awaitMoreThan(kBlock - 1).empty()) return -1;
      if (k == kReadBackBlocks) break;
      port.send(kAck);
      if (k == 256) SendRecord(port, "EEPROMREADxxxx");
      if (k == 258) SendRecord(port, "FLASHREADqvxxx");
    }
    clock.replyRead();
  }
  return clock.finish(phases);
}

}  // namespace

double BaselineProgram(const std::string& portPath, const BaselineProgramData& data, BaselinePhases* phases) {
  return Program<PosixPort>(portPath, data, phases);
}

double BaselineReadBack(const std::string& portPath, BaselinePhases* phases) {
  return ReadBack<PosixPort>(portPath, phases);
}

double QtFloorProgram(const std::string& portPath, const BaselineProgramData& data, BaselinePhases* phases) {
  return Program<QtPort>(portPath, data, phases);
}

double QtFloorReadBack(const std::string& portPath, BaselinePhases* phases) {
  return ReadBack<QtPort>(portPath, phases);
}

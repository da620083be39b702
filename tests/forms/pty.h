#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

// How long a test waits for bytes that come within milliseconds on an idle
// machine; a wait ends as soon as they come.
constexpr int kPtyPatienceMs = 30000;

// A raw pseudo-terminal: the test holds the master end, the port under test
// opens the slave by its path.
class Pty {
 public:
  Pty() {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&master_, &slave_, name, &raw, nullptr) == 0) path_ = name;
  }
  ~Pty() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ok() const { return !path_.empty(); }

  // The far end goes away, as when the unit's side of the line is gone: the
  // port under test is hung up.
  void hangUp() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  const std::string& path() const { return path_; }

  void write(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  // What the tool sent, gathered until count bytes or the timeout, with the
  // tool's events handled meanwhile: TSerial writes from the event loop.
  std::vector<uint8_t> readWhilePumping(size_t count, int timeoutMs = kPtyPatienceMs) {
    std::vector<uint8_t> got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < count && clock.elapsed() < timeoutMs) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      const auto more = read(count - got.size(), 1);
      got.insert(got.end(), more.begin(), more.end());
    }
    return got;
  }

  // What the port sent, gathered until count bytes or the timeout.
  std::vector<uint8_t> read(size_t count, int timeoutMs = kPtyPatienceMs) {
    std::vector<uint8_t> got;
    while (got.size() < count) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, timeoutMs) <= 0) break;
      uint8_t buffer[256];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.insert(got.end(), buffer, buffer + n);
    }
    return got;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

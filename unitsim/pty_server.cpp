/*
 * Runs the unit over a raw pseudo-terminal. open() creates the master/slave pair, and serve()
 * polls the master, passing each read to the unit with the steady-clock time and then advancing it
 * so timed replies leave. The unit's sender writes replies back to the master. In verbose mode,
 * new commands and abandoned exchanges go to standard error.
 */
#include "pty_server.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <utility>

namespace unitsim {
namespace {

// Short enough that timed replies leave close to when they are due.
constexpr std::int64_t kLongestSleepMs = 20;

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// reported persists across calls, so each received item is printed once; other kinds are skipped.
void report(const Unit& unit, std::size_t& reported) {
  const auto& items = unit.received();
  for (; reported < items.size(); ++reported) {
    const auto& item = items[reported];
    switch (item.kind) {
      case Received::Kind::Command:
        std::cerr << "command " << item.text << '\n';
        break;
      case Received::Kind::UnknownCommand:
        std::cerr << "unknown command " << item.text << '\n';
        break;
      case Received::Kind::Abandoned:
        std::cerr << "exchange abandoned\n";
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::optional<PtyServer> PtyServer::open(std::string& error) {
  termios raw{};
  cfmakeraw(&raw);
  int master = -1;
  int slave = -1;
  char name[256] = {};
  // Raw mode means no echo or line editing alters the bytes.
  if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
    error = std::string("openpty failed: ") + std::strerror(errno);
    return std::nullopt;
  }
  return PtyServer(master, slave, name);
}

PtyServer::PtyServer(int master, int slave, std::string path)
    : master_(master), slave_(slave), path_(std::move(path)) {}

PtyServer::PtyServer(PtyServer&& other) noexcept
    : master_(std::exchange(other.master_, -1)),
      slave_(std::exchange(other.slave_, -1)),
      path_(std::move(other.path_)) {}

PtyServer::~PtyServer() {
  if (master_ >= 0) ::close(master_);
  if (slave_ >= 0) ::close(slave_);
}

void PtyServer::serve(Unit& unit, const volatile std::sig_atomic_t& stop, bool verbose) {
  // Cleared at the end so the unit keeps no sender capturing this object and the stop flag.
  unit.onSend([this, &stop](std::span<const std::uint8_t> bytes) { write(bytes, stop); });
  std::size_t reported = 0;
  std::uint8_t buffer[4096];
  while (!stop) {
    const auto now = steadyMs();
    std::int64_t sleepMs = kLongestSleepMs;
    // Sleeps until the unit's next wake, clamped to 0–20 ms: a wake 7 ms away gives a 7 ms poll,
    // an overdue one 0.
    if (const auto wake = unit.nextWakeMs()) sleepMs = std::clamp<std::int64_t>(*wake - now, 0, sleepMs);
    pollfd waiting{master_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(sleepMs));
    if (ready > 0 && (waiting.revents & POLLIN)) {
      const auto count = ::read(master_, buffer, sizeof buffer);
      if (count > 0) unit.receive(std::span(buffer, static_cast<std::size_t>(count)), steadyMs());
    }
    // Runs on every pass, input or not, so replies due later still leave.
    unit.advance(steadyMs());
    if (verbose) report(unit, reported);
  }
  unit.onSend({});
}

void PtyServer::write(std::span<const std::uint8_t> bytes, const volatile std::sig_atomic_t& stop) {
  while (!bytes.empty()) {
    const auto written = ::write(master_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    } else if (written < 0 && errno != EINTR && errno != EAGAIN) {
      return;
    } else if (stop) {
      return;
    }
  }
}

}  // namespace unitsim

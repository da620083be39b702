#pragma once

#include <csignal>
#include <optional>
#include <string>

#include "core/unit.h"

namespace unitsim {

// A raw pseudo-terminal whose far end is handed to the setup tool. The unit
// keeps the far end open itself, so the tool may close and reopen its port
// between exchanges without the terminal hanging up.
class PtyServer {
 public:
  static std::optional<PtyServer> open(std::string& error);
  PtyServer(PtyServer&& other) noexcept;
  PtyServer& operator=(PtyServer&&) = delete;
  ~PtyServer();

  const std::string& path() const { return path_; }
  // Runs until stop becomes non-zero.
  void serve(Unit& unit, const volatile std::sig_atomic_t& stop, bool verbose);

 private:
  PtyServer(int master, int slave, std::string path);
  void write(std::span<const std::uint8_t> bytes, const volatile std::sig_atomic_t& stop);

  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

}  // namespace unitsim

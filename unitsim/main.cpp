/*
 * Starts the simulator: parses options, loads an optional image and scan picture into the unit's
 * memory, and applies faults, baud and abandon time. It then opens a raw pseudo-terminal, points
 * an optional symlink at it and prints its path. serve() runs until SIGINT or SIGTERM sets the
 * stop flag, and afterwards the link is removed only if it still points at this terminal. Usage
 * and load errors exit with 2, terminal and link errors with 1.
 */
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "core/options.h"
#include "core/scan_picture_file.h"
#include "core/unit.h"
#include "pty_server.h"

namespace {

// Written only by the signal handler and read by the serve loop; sig_atomic_t keeps that access
// well-defined.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: poll() returns at once
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// Nothing only when the file cannot be opened; an empty file yields an empty vector.
std::optional<unitsim::Bytes> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return unitsim::Bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool loadImage(unitsim::Unit& unit, const std::string& path) {
  const auto content = readFile(path);
  return content && unitsim::loadImageFile(unit.memory(), *content);
}

bool loadPicture(unitsim::Unit& unit, const std::string& path) {
  const auto content = readFile(path);
  return content && unitsim::loadScanPicture(unit.memory(), *content);
}

// Replaces an old link of ours, never a file.
bool makeLink(const std::string& link, const std::string& target) {
  struct stat existing {};
  // lstat, not stat, so a dangling old link is still found and replaced.
  if (::lstat(link.c_str(), &existing) == 0) {
    if (!S_ISLNK(existing.st_mode)) return false;
    ::unlink(link.c_str());
  }
  return ::symlink(target.c_str(), link.c_str()) == 0;
}

void removeLink(const std::string& link, const std::string& target) {
  char pointsTo[4096];
  // One byte is kept spare; readlink adds no terminator, so the returned length bounds the
  // comparison.
  const auto length = ::readlink(link.c_str(), pointsTo, sizeof pointsTo - 1);
  // The link is removed only while it still names this run's terminal, so a link another run has
  // since taken over stays.
  if (length > 0 && std::string_view(pointsTo, static_cast<std::size_t>(length)) == target) {
    ::unlink(link.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = unitsim::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "qvx-unitsim: " << parsed.error << '\n' << unitsim::usageText();
    return 2;
  }
  const auto& options = *parsed.options;
  if (options.help) {
    std::cout << unitsim::usageText();
    return 0;
  }

  unitsim::Unit unit;
  if (!options.imagePath.empty() && !loadImage(unit, options.imagePath)) {
    std::cerr << "qvx-unitsim: cannot use " << options.imagePath << " as an image file of "
              << unitsim::kImageFileSize << " bytes\n";
    return 2;
  }
  if (!options.scanPicturePath.empty() && !loadPicture(unit, options.scanPicturePath)) {
    std::cerr << "qvx-unitsim: cannot use " << options.scanPicturePath << " as a scan picture (" << unitsim::kScanPictureSize
              << " raw bytes, or a 352 x 280 binary PGM)\n";
    return 2;
  }
  unit.faults() = options.faults;
  unit.setBaud(options.baud);
  unit.setAbandonAfterMs(options.abandonAfterMs);

  std::string error;
  auto pty = unitsim::PtyServer::open(error);
  if (!pty) {
    std::cerr << "qvx-unitsim: " << error << '\n';
    return 1;
  }
  if (!options.linkPath.empty() && !makeLink(options.linkPath, pty->path())) {
    std::cerr << "qvx-unitsim: cannot create the link " << options.linkPath << '\n';
    return 1;
  }
  installStopHandlers();
  // endl flushes, so a script reading stdout gets the path before serving begins.
  std::cout << pty->path() << std::endl;

  pty->serve(unit, stopRequested, options.verbose);

  if (!options.linkPath.empty()) removeLink(options.linkPath, pty->path());
  return 0;
}

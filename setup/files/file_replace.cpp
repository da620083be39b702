#include "files/file_replace.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#include "model/ansi_text.h"

namespace fs = std::filesystem;

namespace {

fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  fs::path name = "." + target.filename().string() + ".tmp" + std::to_string(getpid()) + "-" +
                  std::to_string(counter++);
  return target.parent_path() / name;
}

bool WriteAll(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

bool ReplaceFileContents(const fs::path& name, std::string_view bytes) {
  if (name.filename().empty()) return false;
  const fs::path target = NativePath(name.string());
  const fs::path temporary = TemporaryBeside(target);
  std::error_code ec;
  if (WriteAll(temporary, bytes)) {
    const auto existing = fs::status(target, ec);
    if (!ec && fs::is_regular_file(existing)) fs::permissions(temporary, existing.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (!ec) return true;
  }
  fs::remove(temporary, ec);
  return false;
}

std::string SaveFailedMessage(const fs::path& target) {
  return "The file " + target.filename().string() + " could not be saved.";
}

bool ReadRegularFile(const fs::path& name, size_t limit, std::string& bytes) {
  const fs::path path = NativePath(name.string());
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.clear();
  char chunk[65536];
  while (bytes.size() <= limit) {
    in.read(chunk, sizeof chunk);
    if (in.gcount() <= 0) break;
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return true;
}

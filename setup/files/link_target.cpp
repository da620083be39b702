#include "files/link_target.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// A name in a canonical form that does not need the file itself to exist.
std::optional<fs::path> Canonical(const fs::path& name) {
  const std::optional<fs::path> target = FinalTarget(name);
  if (!target) return std::nullopt;
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::absolute(*target, ec), ec);
  if (ec) return std::nullopt;
  return canonical;
}

}  // namespace

std::optional<fs::path> FinalTarget(const fs::path& name) {
  fs::path path = name;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return std::nullopt;
    // A relative link is read from the folder that holds the link; ".." in
    // it is left to the kernel, which takes it from the folder as it really
    // is, not as the name spells it.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

bool SameFinalTarget(const fs::path& a, const fs::path& b) {
  const auto first = Canonical(a);
  const auto second = Canonical(b);
  return first && second && *first == *second;
}

#pragma once

#include <filesystem>
#include <optional>

// Paths here are the file system's own (see NativePath).

// The file a name stands for once every symbolic link in a chain of them has
// been followed: a name that is no link is its own target, and a link whose
// target does not exist yet names where that file will stand. No answer for
// a chain that loops or a link that cannot be read.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& name);

// Whether two names stand for the same file, through links, "..", or
// folders reached through links, also when that file does not exist yet.
bool SameFinalTarget(const std::filesystem::path& a, const std::filesystem::path& b);

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Writes a whole file so that it is either replaced completely or left as it
// was: the bytes go to a temporary file in the same folder, which then takes
// the target's name. Returns false when anything fails; no temporary stays.
// Names here and below are Windows-1252, as the tool keeps them.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

// The text shown when a file could not be saved; the language file has none.
std::string SaveFailedMessage(const std::filesystem::path& target);

// Reads a regular file whole, at most `limit` bytes (limit + 1 tells that it
// is longer). Devices, pipes and folders count as files that cannot be opened.
bool ReadRegularFile(const std::filesystem::path& path, size_t limit, std::string& bytes);

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Reads a regular file whole, at most `limit` bytes (limit + 1 tells that it
// is longer). `path` is the file system's own name (see NativePath). Only a
// regular file counts, after links are followed: a pipe, a device, a socket or
// a folder is a file that cannot be opened, and so is one whose reading would
// wait, such as /proc/kmsg. Opening never waits for a pipe's other end.
bool ReadRegularFile(const std::filesystem::path& path, size_t limit, std::string& bytes);

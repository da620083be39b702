#pragma once

#include <filesystem>

struct SetupState;

// The image file: DeviceImage followed by SettingsBlock, nothing else.
inline constexpr size_t kImageFileSize = 16512;

enum class ImageFileResult { NotOpened, WrongSize, Loaded };

// Reads the file named by binName (a name without a folder is taken from
// `folder`, the configuration file's folder) and decodes the unit settings
// and field tables from it. A file that cannot be opened changes nothing; a
// file of the wrong size leaves an empty image that cannot be programmed.
ImageFileResult ReadImageFile(SetupState& state, const std::filesystem::path& folder);

// Writes DeviceImage and SettingsBlock to `path`, replacing any file there
// only when the whole image has been written; a failure is shown.
bool WriteImageFile(SetupState& state, const std::filesystem::path& path);

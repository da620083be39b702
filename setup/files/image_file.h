#pragma once

#include <filesystem>
#include <string>

struct SetupState;

// The image file: DeviceImage followed by SettingsBlock, nothing else.
inline constexpr size_t kImageFileSize = 16512;

enum class ImageFileResult { NotOpened, WrongSize, Loaded };

// Reads the file named by binName (a name without a folder is taken from
// `folder`, the configuration file's folder) and decodes the unit settings
// and field tables from it. A file that cannot be opened changes nothing; a
// file of the wrong size leaves an empty image that cannot be programmed.
ImageFileResult ReadImageFile(SetupState& state, const std::filesystem::path& folder);

// The file's bytes: DeviceImage and SettingsBlock as they stand. The
// configuration file's writer saves them beside it.
std::string FormatImageFile(const SetupState& state);

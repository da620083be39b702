#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct SetupState;

// The configuration file (".qvx"): 163 lines of Windows-1252 text, each ended
// by LF; line 1 names the image file that goes with it.

// The file's bytes for the configuration as it stands. Line 1 is
// DerivedBinName while saves write the image file, binName otherwise.
std::string FormatConfigFile(const SetupState& state);

// Writes the file, replacing one of that name only once the whole file has
// been written; a failure is shown. Returns whether the file was written.
bool WriteConfigFile(SetupState& state, const std::filesystem::path& path);

// Reads a configuration from the file's bytes: the image file named in line 1
// (looked up in `folder`), then every other line over it, then the first
// offered data set into the editor. Saves no longer write the image file.
void ReadConfigFile(SetupState& state, std::string_view bytes, const std::filesystem::path& folder);

// Opens the file `name` and reads it; ConfigFileName becomes `name`. A file
// that cannot be opened changes nothing and is not reported.
bool OpenConfigFile(SetupState& state, const std::string& name);

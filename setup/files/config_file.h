#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct SetupState;

// The configuration file (".qvx"): 163 lines of Windows-1252 text, each ended
// by LF; line 1 names the image file that goes with it.

// Whether a save also writes the image file: after a read-back has started,
// and only while the image in memory came whole from the unit or from an
// image file. A read-back that timed out before any image was loaded leaves
// nothing worth writing; that save names binName, as saves after opening do.
bool SavesWriteImageFile(const SetupState& state);

// The file's bytes for the configuration as it stands. Line 1 is
// DerivedBinName while saves write the image file, binName otherwise.
std::string FormatConfigFile(const SetupState& state);

// Writes the file and, when saves write it, the image file DerivedBinName
// beside it. The two replace files of their names together or not at all,
// so a configuration never names an image of another save. A failure is
// shown. Returns whether everything was written.
bool WriteConfigFile(SetupState& state, const std::filesystem::path& path);

// Reads a configuration from the file's bytes: the image file named in line 1
// (looked up in `folder`), then every other line over it, then the first
// offered data set into the editor. Saves no longer write the image file.
void ReadConfigFile(SetupState& state, std::string_view bytes, const std::filesystem::path& folder);

// No file the tool writes comes near this size, long descriptions included.
inline constexpr size_t kConfigFileLimit = 16 << 20;

// Whether the bytes can be a configuration file at all, however short or cut
// off they are. Only the text the reader reads is judged, the bytes before
// the first Ctrl-Z; after it a file may hold nothing but padding (NUL and
// Ctrl-Z bytes, as copy tools and record-based transfers leave). The text
// holds no NUL byte (no text in it can hold one, and line ends and Ctrl-Z in
// texts are escaped), and its first line names an image file, which holds no
// control character other than a tab; a CR at its end is what remains of a
// CR LF cut in two. Pictures, archives, image files and random bytes fail
// one or the other; so does a file beyond kConfigFileLimit.
bool CanBeConfigFile(std::string_view bytes);

// Opens the file `name` and reads it; ConfigFileName becomes `name`. A file
// that cannot be opened changes nothing and is not reported; one that cannot
// be a configuration file changes nothing and is reported.
bool OpenConfigFile(SetupState& state, const std::string& name);

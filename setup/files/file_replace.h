#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names here and below are Windows-1252, as the tool keeps them.

// One file of a replacement: its name and its whole new contents.
struct FileToWrite {
  std::filesystem::path target;
  std::string_view bytes;
};

// The file-system steps a replacement takes, each reporting success; tests
// put in one that fails. Paths given to them are the file system's own.
struct FileSteps {
  // Creates a file that does not exist yet and writes it whole; one it began
  // and could not finish is removed.
  std::function<bool(const std::filesystem::path&, std::string_view)> write;
  // Another name for an existing file (a hard link), kept to put it back.
  std::function<bool(const std::filesystem::path& existing, const std::filesystem::path& name)> link;
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
  std::function<bool(const std::filesystem::path&)> remove;
};
FileSteps RealFileSteps();

// What a target holds after a replacement that failed, when its earlier
// contents could not be put back under its name.
struct StrandedFile {
  size_t file;                     // index into the files replaced
  bool holdsNew;                   // the target holds the new contents; else nothing stands there
  std::filesystem::path oldKeptAs; // full path of the earlier file; empty when there was none
};

struct ReplaceResult {
  bool replaced = false;
  std::vector<StrandedFile> stranded;  // empty unless putting back failed too
};

// Replaces files that belong together all at once or not at all: every file
// is first written whole to a temporary beside its target, and only then do
// the temporaries take the targets' names, one after the other. When one of
// them cannot, the files already renamed get their earlier contents back (a
// target that did not exist before is removed); what could not be put back
// is reported. No temporary stays behind.
//
// A target that is a symbolic link is saved through: the file at the end of
// the chain of links is replaced, with its temporaries in its own folder, and
// the links stay. A second hard link of a target keeps the earlier contents.
ReplaceResult ReplaceFiles(std::span<const FileToWrite> files, const FileSteps& steps = RealFileSteps());

// The text shown when files could not be saved; the language file has none.
// When earlier contents could not be put back, it says what each file holds
// and where the earlier ones are kept.
std::string SaveFailedMessage(std::span<const FileToWrite> files, const ReplaceResult& result);

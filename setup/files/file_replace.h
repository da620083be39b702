#pragma once

#include <sys/types.h>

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
  // Gives a file an owner and a group; the system allows some pairs only.
  std::function<bool(const std::filesystem::path&, uid_t owner, gid_t group)> own;
  // Another name for an existing file (a hard link), kept to put it back.
  std::function<bool(const std::filesystem::path& existing, const std::filesystem::path& name)> link;
  // A copy of an existing file, created under a name that does not exist yet
  // and kept to write the earlier contents back; one not finished is removed.
  std::function<bool(const std::filesystem::path& existing, const std::filesystem::path& name)> copy;
  // Writes the whole contents of one file into another that exists, which
  // stays the same file: its owner, group, mode and other names stay.
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& into)> writeInto;
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
  std::function<bool(const std::filesystem::path&)> remove;
};
FileSteps RealFileSteps();

// What a target holds after a replacement that failed, when its earlier
// contents could not be put back under its name.
struct StrandedFile {
  enum class Holds {
    New,      // the new contents
    Nothing,  // nothing stands under the target's name
    Unknown,  // it was written into and holds neither the earlier contents nor the new ones whole
  };
  size_t file;                     // index into the files replaced
  Holds holds;
  std::filesystem::path oldKeptAs; // full path of the earlier file or its copy; empty when there was none
};

struct ReplaceResult {
  bool replaced = false;
  std::vector<StrandedFile> stranded;  // empty unless putting back failed too
};

// Replaces files that belong together all at once or not at all: every file
// is first written whole to a temporary beside its target, and only then do
// the temporaries take the targets' names, one after the other. When one of
// them cannot, the files already replaced get their earlier contents back (a
// target that did not exist before is removed); what could not be put back
// is reported. No temporary stays behind.
//
// A replaced file keeps its owner, group and mode: the temporary is given
// them before it takes the name. Where the system does not allow that owner
// and group to be given (to a saver who is not the owner, or not in the
// group), the temporary is written into the existing file instead, which
// thus stays the same file, and a copy of the earlier contents is kept to be
// written back. A second hard link of a target replaced keeps the earlier
// contents; one of a target written into sees the new ones.
//
// A target that is a symbolic link is saved through: the file at the end of
// the chain of links is replaced, with its temporaries in its own folder, and
// the links stay.
ReplaceResult ReplaceFiles(std::span<const FileToWrite> files, const FileSteps& steps = RealFileSteps());

// The text shown when files could not be saved; the language file has none.
// When earlier contents could not be put back, it says what each file holds
// and where the earlier ones are kept.
std::string SaveFailedMessage(std::span<const FileToWrite> files, const ReplaceResult& result);

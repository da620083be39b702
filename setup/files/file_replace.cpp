#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "files/link_target.h"
#include "files/regular_file.h"
#include "model/ansi_text.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A hidden name beside the target that no other save uses at the same time
// and under which nothing stands yet: a file left there (by a save cut off
// with the same process number, or by anyone) is neither written through nor
// replaced nor removed.
fs::path NameBeside(const fs::path& target, const char* kind) {
  static std::atomic<unsigned> counter{0};
  fs::path name;
  do {
    name = target.parent_path() / ("." + target.filename().string() + "." + kind + std::to_string(getpid()) +
                                   "-" + std::to_string(counter++));
  } while (Exists(name));
  return name;
}

bool WriteAllTo(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Creates the file, which must not exist yet, and writes it whole to the
// disk before anything relies on it. A file begun here and not finished is
// removed again.
bool WriteNew(const fs::path& path, std::string_view bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return false;
  bool ok = WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  return ReadRegularFile(path, std::numeric_limits<size_t>::max() - 1, bytes);
}

bool WriteInto(const fs::path& from, const fs::path& into) {
  std::string bytes;
  if (!ReadWholeFile(from, bytes)) return false;
  const int fd = ::open(into.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

struct Replacement {
  Replacement(fs::path target, fs::path temporary) : target(std::move(target)), temporary(std::move(temporary)) {}
  fs::path target;         // the file itself, never a link to it
  fs::path temporary;
  fs::path backup;         // the file that was there, empty when there was none
  bool movedAway = false;  // the backup is no second name: the target is gone
  bool inPlace = false;    // the target is written into, its backup is a copy
  bool written = false;    // the temporary is this save's own
  bool installed = false;  // the target holds the new contents, or some of them when written into
};

// Keeps what stands under the target's name so that it can be put back. A
// second name costs no space and leaves the file in place; where the file
// system has no hard links, the file is moved aside instead. A folder of
// that name is left alone: the temporary cannot take its name anyway. A
// file that is written into is copied: a second name would change with it.
bool KeepExisting(Replacement& r, const FileSteps& steps) {
  if (r.inPlace) {
    r.backup = NameBeside(r.target, "old");
    if (steps.copy(r.target, r.backup)) return true;
    r.backup.clear();
    return false;
  }
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(r.target, ec);
  if (!fs::exists(status) || fs::is_directory(status)) return true;
  r.backup = NameBeside(r.target, "old");
  if (steps.link(r.target, r.backup)) return true;
  // Moving aside must not replace a file that took the name meanwhile.
  r.movedAway = !Exists(r.backup) && steps.rename(r.target, r.backup);
  if (!r.movedAway) r.backup.clear();
  return r.movedAway;
}

// The backup as the user can find it: the whole path, links in it resolved.
fs::path FullPath(const fs::path& path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::absolute(path, ec) : full;
}

// What a target written into holds when its earlier contents could not be
// written back: a write that failed may have changed none of it, some or all.
// Nothing when it holds the earlier contents still.
std::optional<StrandedFile::Holds> WrittenIntoHolds(const Replacement& r, std::string_view newBytes) {
  std::string now, before;
  if (!ReadWholeFile(r.target, now)) return StrandedFile::Holds::Unknown;
  if (ReadWholeFile(r.backup, before) && now == before) return std::nullopt;
  return now == newBytes ? StrandedFile::Holds::New : StrandedFile::Holds::Unknown;
}

// Gives the target its earlier contents back, or says what it holds instead.
std::optional<StrandedFile> PutBack(const Replacement& r, size_t index, std::string_view newBytes,
                                    const FileSteps& steps) {
  using Holds = StrandedFile::Holds;
  // Its earlier contents go back into the same file, which thus keeps its
  // owner and group.
  if (r.inPlace && r.installed) {
    if (!steps.writeInto(r.backup, r.target)) {
      if (const std::optional<Holds> holds = WrittenIntoHolds(r, newBytes))
        return StrandedFile{index, *holds, FullPath(r.backup)};
    }
    steps.remove(r.backup);
    return std::nullopt;
  }
  if (r.installed || r.movedAway) {
    if (!r.backup.empty()) {
      if (steps.rename(r.backup, r.target)) return std::nullopt;
      return StrandedFile{index, r.installed ? Holds::New : Holds::Nothing, FullPath(r.backup)};
    }
    if (steps.remove(r.target)) return std::nullopt;
    return StrandedFile{index, Holds::New, {}};
  }
  if (!r.backup.empty()) steps.remove(r.backup);
  return std::nullopt;
}

bool DistinctTargets(const std::vector<Replacement>& all) {
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (all[i].target == all[j].target || SameFinalTarget(all[i].target, all[j].target)) return false;
  return true;
}

std::string Name(std::span<const FileToWrite> files, size_t i) { return files[i].target.filename().string(); }

const char* WhatStrandedHolds(StrandedFile::Holds holds) {
  switch (holds) {
    case StrandedFile::Holds::New: return " now holds the new contents";
    case StrandedFile::Holds::Nothing: return " is missing";
    case StrandedFile::Holds::Unknown: break;
  }
  return " may be only partly written";
}

}  // namespace

FileSteps RealFileSteps() {
  return FileSteps{
      [](const fs::path& path, std::string_view bytes) { return WriteNew(path, bytes, 0666); },
      [](const fs::path& path, uid_t owner, gid_t group) { return ::lchown(path.c_str(), owner, group) == 0; },
      [](const fs::path& existing, const fs::path& name) {
        std::error_code ec;
        fs::create_hard_link(existing, name, ec);
        return !ec;
      },
      // The copy is the saver's, not the owner's, nor in the file's group:
      // only the saver may read it.
      [](const fs::path& existing, const fs::path& name) {
        std::string bytes;
        return ReadWholeFile(existing, bytes) && WriteNew(name, bytes, 0600);
      },
      WriteInto,
      [](const fs::path& from, const fs::path& to) {
        std::error_code ec;
        fs::rename(from, to, ec);
        return !ec;
      },
      [](const fs::path& path) {
        std::error_code ec;
        return fs::remove(path, ec) && !ec;
      },
  };
}

ReplaceResult ReplaceFiles(std::span<const FileToWrite> files, const FileSteps& steps) {
  std::vector<Replacement> all;
  for (const FileToWrite& file : files) {
    if (file.target.filename().empty()) return {};
    const std::optional<fs::path> target = FinalTarget(NativePath(file.target.string()));
    if (!target || target->filename().empty()) return {};
    all.emplace_back(*target, NameBeside(*target, "tmp"));
  }
  if (!DistinctTargets(all)) return {};

  std::error_code ec;
  bool ok = true;
  for (size_t i = 0; ok && i < all.size(); ++i) {
    Replacement& r = all[i];
    ok = r.written = steps.write(r.temporary, files[i].bytes);
    struct stat existing {};
    if (!ok || ::stat(r.target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) continue;
    // Giving a file away may clear its set-id bits: the mode comes after.
    r.inPlace = !steps.own(r.temporary, existing.st_uid, existing.st_gid);
    if (!r.inPlace) fs::permissions(r.temporary, static_cast<fs::perms>(existing.st_mode & 07777), ec);
  }
  for (size_t i = 0; ok && i < all.size(); ++i) {
    Replacement& r = all[i];
    ok = KeepExisting(r, steps);
    if (ok && r.inPlace) {
      // A write into the target that fails may have changed part of it.
      r.installed = true;
      ok = steps.writeInto(r.temporary, r.target);
    } else if (ok) {
      ok = r.installed = steps.rename(r.temporary, r.target);
    }
  }
  ReplaceResult result{ok, {}};
  for (size_t i = all.size(); i-- > 0;) {
    const Replacement& r = all[i];
    if (!ok) {
      if (auto stranded = PutBack(r, i, files[i].bytes, steps))
        result.stranded.insert(result.stranded.begin(), *stranded);
    } else if (!r.backup.empty()) {
      steps.remove(r.backup);
    }
    if (r.written && (r.inPlace || !r.installed)) steps.remove(r.temporary);
  }
  return result;
}

std::string SaveFailedMessage(std::span<const FileToWrite> files, const ReplaceResult& result) {
  std::string names;
  for (size_t i = 0; i < files.size(); ++i) {
    if (i > 0) names += i + 1 == files.size() ? " and " : ", ";
    names += Name(files, i);
  }
  std::string message = (files.size() == 1 ? "The file " : "The files ") + names + " could not be saved.";
  if (result.stranded.empty()) return message;

  for (size_t i = 0; i < files.size(); ++i) {
    const StrandedFile* stranded = nullptr;
    for (const StrandedFile& s : result.stranded)
      if (s.file == i) stranded = &s;
    if (!stranded) {
      message += " " + Name(files, i) + " is as it was before.";
      continue;
    }
    message += " " + Name(files, i) + WhatStrandedHolds(stranded->holds);
    message += stranded->oldKeptAs.empty()
                   ? "; there was no such file before."
                   : "; its earlier contents are kept as " + AnsiFromNative(stranded->oldKeptAs) + ".";
  }
  return message;
}

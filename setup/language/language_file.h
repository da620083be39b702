#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "language/language_sections.h"
#include "language/message_table.h"

inline constexpr const char* kLanguageFileName = "language.txt";
// The one message text the tool carries itself: shown when the file is missing.
inline constexpr const char* kLanguageFileMissingText = "language.txt not found !!!";

// Receives each entry of a form section, in file order: the section names the
// form, index is the entry's place within its section (from 0), and text is
// the entry's Windows-1252 text. Indexes beyond the form's table are passed on
// too; the form ignores them.
using FormTextHook = std::function<void(LanguageSection form, std::size_t index,
                                        const std::string& text)>;

// Applies the language file's bytes: stores the message entries in messages
// and unitMessages and hands every form entry to formText (which may be
// empty). Entries the file does not hold keep their present texts. Any bytes
// are accepted; a malformed file applies what can be read of it.
void ReadLanguageFile(std::string_view bytes, MessageTable& messages,
                      UnitMessages& unitMessages, const FormTextHook& formText);

// A complete language file, 259 lines of at most 120 bytes, stays below
// 32 KB (the shipped ones are about 5 KB). What lies beyond this generous
// bound is not read, so that an endless file cannot hold up the start.
inline constexpr std::size_t kLanguageFileLimit = 1 << 20;

// Reads kLanguageFileName in folder (an empty folder: the working directory,
// by the bare name), at most kLanguageFileLimit bytes of it, and applies it
// as ReadLanguageFile does. Anything but a regular file (after links are
// followed: a pipe, a device such as /dev/zero, a folder) counts as missing.
// Returns false, changing nothing, when the file cannot be read; the caller
// then shows kLanguageFileMissingText.
bool LoadLanguageFile(const std::filesystem::path& folder, MessageTable& messages,
                      UnitMessages& unitMessages, const FormTextHook& formText);

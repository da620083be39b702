/*
 * Collects one reading of a language file for the tests. Read passes the bytes to ReadLanguageFile
 * with a hook that appends each form entry, and EntriesOf picks out one section's entries in the
 * order they came.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language/language_file.h"

// What one reading of a language file produced.
struct LanguageReading {
  struct FormEntry {
    LanguageSection form;
    std::size_t index;
    std::string text;
    bool operator==(const FormEntry&) const = default;
  };

  MessageTable messages;
  UnitMessages unitMessages;
  std::vector<FormEntry> formEntries;

  // Nothing is cleared first: values set before Read stay unless the file replaces them, and a
  // second Read adds to formEntries.
  void Read(std::string_view bytes) {
    ReadLanguageFile(bytes, messages, unitMessages,
                     [this](LanguageSection form, std::size_t index, const std::string& text) {
                       formEntries.push_back({form, index, text});
                     });
  }

  std::vector<FormEntry> EntriesOf(LanguageSection form) const {
    std::vector<FormEntry> result;
    for (const FormEntry& entry : formEntries) {
      if (entry.form == form) {
        result.push_back(entry);
      }
    }
    return result;
  }
};

// Joins lines, each followed by CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

// Feeds arbitrary bytes to the language file reader. Besides the sanitizers'
// checks it holds the reader to its limits: no text longer than an entry can
// be, and no form index beyond what the file's lines can account for once
// reading has stopped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "language/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MessageTable messages;
  UnitMessages unitMessages;
  std::size_t formEntries = 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadLanguageFile(bytes, messages, unitMessages,
                   [&](LanguageSection, std::size_t, const std::string& text) {
                     ++formEntries;
                     if (text.size() > 116) {
                       std::abort();
                     }
                   });
  for (const std::string& message : messages) {
    if (message.size() > 116) {
      std::abort();
    }
  }
  // While reading goes on each entry consumes at least one byte; the read that
  // stops may hand on one more, and after it only the 194 indexes the forms
  // use can follow.
  if (formEntries > size + 195) {
    std::abort();
  }
  return 0;
}

#include "language/language_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "files/regular_file.h"
#include "language/language_line_reader.h"

namespace {

// A count is read the way atol reads it: leading white space, an optional
// sign, then digits up to the first other byte. Too many digits saturate
// rather than overflow.
std::int64_t ParseCount(std::string_view line) {
  std::size_t i = 0;
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < line.size() && isSpace(line[i])) {
    ++i;
  }
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
    negative = line[i] == '-';
    ++i;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    const int digit = line[i] - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

// An entry line is a framing byte, the text, a framing byte and CR LF, so the
// text is the n - 4 bytes after the first. A shorter read keeps the previous
// text. The text ends at a NUL byte, as a C string would.
void TakeEntryText(std::size_t consumed, const std::string& line, std::string& text) {
  if (consumed < 4) {
    return;
  }
  text = line.substr(1, consumed - 4);
  if (const auto nul = text.find('\0'); nul != std::string::npos) {
    text.resize(nul);
  }
}

std::string* UnitMessageOf(LanguageSection section, UnitMessages& unitMessages) {
  switch (section) {
    case LanguageSection::IpMessageText: return &unitMessages.ip;
    case LanguageSection::PosMessageText: return &unitMessages.pos;
    case LanguageSection::VideoMessageText: return &unitMessages.video;
    case LanguageSection::DatasendMessageText: return &unitMessages.datasend;
    default: return nullptr;
  }
}

}  // namespace

void ReadLanguageFile(std::string_view bytes, MessageTable& messages,
                      UnitMessages& unitMessages, const FormTextHook& formText) {
  LanguageLineReader reader(bytes);
  std::string text;
  reader.ReadLine();  // header
  for (const LanguageSectionInfo& info : kLanguageSections) {
    if (info.section != LanguageSection::Form1Texts) {
      reader.ReadLine();  // separator
    }
    reader.ReadLine();
    const std::int64_t count = ParseCount(reader.Line());
    for (std::int64_t i = 0; i < count; ++i) {
      const auto index = static_cast<std::size_t>(i);
      // Once reading has stopped, every entry still due repeats the last text;
      // only those a target uses can change anything, so a huge count ends here.
      if (reader.Stopped() && index >= info.indexesUsed) {
        break;
      }
      TakeEntryText(reader.ReadLine(), reader.Line(), text);
      switch (info.target) {
        case SectionTarget::Form:
          if (formText) {
            formText(info.section, index, text);
          }
          break;
        case SectionTarget::MainMessages:
          if (index < messages.size()) {
            messages[index] = text;
          }
          break;
        case SectionTarget::UnitMessage:
          if (index == 0) {
            *UnitMessageOf(info.section, unitMessages) = text;
          }
          break;
      }
    }
  }
}

bool LoadLanguageFile(const std::filesystem::path& folder, MessageTable& messages,
                      UnitMessages& unitMessages, const FormTextHook& formText) {
  std::string bytes;
  if (!ReadRegularFile(folder / kLanguageFileName, kLanguageFileLimit, bytes)) {
    return false;
  }
  bytes.resize(std::min(bytes.size(), kLanguageFileLimit));
  ReadLanguageFile(bytes, messages, unitMessages, formText);
  return true;
}

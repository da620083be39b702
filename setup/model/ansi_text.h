#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The tool keeps every text, file names included, as Windows-1252 bytes: the
// unit, the configuration files and the language files speak that code page.
// The five bytes the code page leaves undefined stand for the C1 controls of
// the same number, so that every byte survives a round trip.

char32_t AnsiToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToAnsi(char32_t codePoint);

// The file system names files in UTF-8: a Windows-1252 path as it must be
// opened.
std::filesystem::path NativePath(std::string_view ansiPath);

// A file system name as the tool shows it; a character the code page lacks,
// or a byte that is no UTF-8, shows as "?".
std::string AnsiFromNative(const std::filesystem::path& nativePath);

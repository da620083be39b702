#pragma once

#include <QString>
#include <optional>
#include <string>

// Captions, names and file texts are Windows-1252 bytes; widgets want QString.
// Both directions are lossless for every byte Windows-1252 defines. The five
// bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// controls of the same number and back, so no byte is ever lost.
QString FromAnsi(const std::string& text);
// Characters Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
// The text's Windows-1252 bytes, or nothing when it holds a character the
// code page cannot: for names, where a '?' would name another file.
std::optional<std::string> ToAnsiExact(const QString& text);

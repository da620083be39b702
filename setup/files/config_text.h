#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pieces the configuration file is made of: lines, items, numbers, texts.

// The part of the file a text-mode reader reads: up to its first Ctrl-Z
// (0x1A), which ends the file.
std::string_view ConfigFileText(std::string_view bytes);

// The file's lines as a text-mode reader sees them: LF ends a line, a CR
// right before it is dropped, a Ctrl-Z ends the file.
std::vector<std::string_view> SplitConfigLines(std::string_view bytes);

// A line cut at its separator into at most `items` pieces; the last piece
// takes the rest of the line, separators included. An empty line is one
// empty piece; a line with fewer separators gives fewer pieces.
std::vector<std::string_view> SplitItems(std::string_view line, char separator, size_t items);

// A signed decimal: leading white space, one optional sign, digits up to the
// first other character; no digits read as 0, values beyond 32 bits saturate.
int32_t ParseConfigNumber(std::string_view piece);

// Bytes a line cannot carry are written as '&' and two hex digits: LF, CR and
// Ctrl-Z everywhere, the separator ',' in cell captions as well, and '&'
// itself where it comes before two hex digits that would read as one of these.
// Text without such bytes is written unchanged.
std::string EscapeConfigText(std::string_view text, bool cellCaption);
std::string UnescapeConfigText(std::string_view text, bool cellCaption);

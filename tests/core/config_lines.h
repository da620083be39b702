#pragma once

#include <string>
#include <vector>

// Configuration files for tests, built from the line layout written out here
// rather than from the writer under test.
namespace config_lines {

inline std::string Repeat(const std::string& item, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? "," : "") + item;
  return line;
}

// The file a fresh configuration gives, line by line from the layout.
inline std::vector<std::string> DefaultLines() {
  std::vector<std::string> l{"default.bin"};
  for (int r = 0; r < 16; ++r) l.push_back(std::string(39, ','));
  for (int d = 0; d < 4; ++d) l.push_back(Repeat("0", 640));
  for (int d = 0; d < 4; ++d) {
    l.push_back(Repeat("0", 18));                     // enabled
    l.push_back(Repeat("0", 18));                     // placed
    l.push_back(Repeat("0", 18));                     // length
    l.push_back(Repeat("0", 16));                     // offset
    l.push_back(Repeat("-1", 16));                    // conversion
    l.push_back(Repeat("-1", 16) + ",0,0");           // type
    for (int i = 0; i < 3; ++i) l.push_back(Repeat("0", 18));  // column, row, cell position
    for (int f = 0; f < 16; ++f) l.push_back("");     // descriptions
  }
  for (const char* v : {"0", "3", "3", "0", "0", "3", "0.0.0.0", "0", "0", "0", "1", "0", "1", "1", "0", "0", "0",
                        "0", "0", "0", "0", "0", "0", "", "0", "0", ""})
    l.push_back(v);
  l.push_back(Repeat("0", 10));
  for (int k = 0; k < 10; ++k) l.push_back("");
  l.push_back(Repeat("0", 10));
  l.push_back("0");
  l.push_back("0");
  l.push_back("0.0.0.0");
  return l;
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string bytes;
  for (const auto& line : lines) bytes += line + end;
  return bytes;
}

}  // namespace config_lines

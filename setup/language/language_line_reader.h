#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads the language file line by line with the rules of a stream's getline
// into a 120-byte buffer: LF ends a line and is not stored, at most 119 bytes
// are stored, and a line that does not fit stops all further reading.
class LanguageLineReader {
 public:
  static constexpr std::size_t kMaxStoredBytes = 119;

  explicit LanguageLineReader(std::string_view bytes) : bytes_(bytes) {}

  // Reads one line and returns the number of bytes consumed, the LF included.
  // Once the end of the file has been met or a line did not fit, every later
  // read consumes nothing and leaves the line buffer as it is.
  std::size_t ReadLine();

  // The bytes of the last line stored, without its LF.
  const std::string& Line() const { return line_; }

  bool Stopped() const { return stopped_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool stopped_ = false;
  std::string line_;
};

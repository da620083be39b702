/*
 * Copies bytes into line_ up to the LF. Reaching the end of the bytes, or a 120th byte before an
 * LF, stops the reader, so a 200-byte line stores 119 bytes, returns 119 and ends all further
 * reading.
 */
#include "language/language_line_reader.h"

std::size_t LanguageLineReader::ReadLine() {
  if (stopped_) {
    return 0;
  }
  line_.clear();
  const std::size_t start = pos_;
  while (true) {
    if (pos_ == bytes_.size()) {
      stopped_ = true;
      return pos_ - start;
    }
    const char c = bytes_[pos_];
    if (c == '\n') {
      ++pos_;
      return pos_ - start;
    }
    if (line_.size() == kMaxStoredBytes) {
      stopped_ = true;
      return kMaxStoredBytes;
    }
    line_.push_back(c);
    ++pos_;
  }
}

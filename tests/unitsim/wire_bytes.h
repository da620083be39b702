#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// The wire as the tests see it, spelt out here rather than taken from the
// unit's own tables.
namespace wirebytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes command(std::string_view word) {
  Bytes bytes(word.size() + 1, 0x1B);
  std::copy(word.begin(), word.end(), bytes.begin() + 1);
  return bytes;
}

inline Bytes ack() { return {0x1B, 0x06}; }

// Recognisable content: differs from block to block and from byte to byte.
inline Bytes pattern(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed * 13 + 1);
  return bytes;
}

inline Bytes join(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace wirebytes

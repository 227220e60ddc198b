// Text operations on UTF-8 bytes, shared by the text class and by code that
// works on large texts through views. Every search is for the whole, exact
// byte sequence; with a well-formed UTF-8 needle a match always starts and
// ends on character boundaries, whatever bytes the text holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textops {

inline constexpr std::size_t npos = std::string_view::npos;

// Length in bytes of the UTF-8 character that starts at byte p of s. A byte
// that does not start a complete, well-formed sequence is a character of its
// own, so a walk by these lengths never leaves the text.
inline std::size_t CharLength(std::string_view s, std::size_t p) {
  const auto c = static_cast<unsigned char>(s[p]);
  std::size_t n = 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
  }
  if (n == 1 || p + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[p + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

// Byte offset of the first x in s at or after `from`, or npos.
std::size_t Find(std::string_view s, std::string_view x, std::size_t from = 0);

// The characters before the first x; the whole text when x is absent.
inline std::string_view CutAt(std::string_view s, std::string_view x) {
  const std::size_t p = Find(s, x);
  return p == npos ? s : s.substr(0, p);
}

// The text without its leading 0x20 characters.
inline std::string_view StripBlanks(std::string_view s) {
  const std::size_t p = s.find_first_not_of(' ');
  return p == npos ? s.substr(s.size()) : s.substr(p);
}

inline bool Contains(std::string_view s, std::string_view x) {
  return Find(s, x) != npos;
}

// Replaces occurrences of `from` by `to`, left to right and non-overlapping,
// at most `max` of them (0: all). Occurrences that a replacement forms with
// its neighbours are not replaced again.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to,
                       std::size_t max = 0, long* count = nullptr);

inline std::string DeleteAll(std::string_view s, std::string_view x) {
  return ReplaceAll(s, x, {});
}

std::string RemoveLineFeeds(std::string_view s);

// Number of pieces of s split at x: 0 for an empty text, else one more than
// the occurrences of x.
long long CountPieces(std::string_view s, std::string_view x);

// Bounds of piece k of s split at x, searching from piece `first`, which
// starts at byte `from`. False when there is no such piece.
bool FindPiece(std::string_view s, std::string_view x, long long k, long long first,
               std::size_t from, std::size_t* begin, std::size_t* end);

// The pieces of s cut at every x, empty pieces kept; at most `limit` of them
// (the rest of the text is then left out).
std::vector<std::string_view> Split(std::string_view s, std::string_view x,
                                    std::size_t limit = static_cast<std::size_t>(-1));

}  // namespace textops

#include "toolkit/TextOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textops {

// Markup is full of "<", so a scan for the first byte alone stops at
// nearly every tag. Candidates are the places where the first, the last and
// one inner byte of x match, sixteen places at a time where the processor
// allows; only they are compared in full. The inner byte starts as the last
// one and moves to where the latest false candidate differed from x, so
// that markers sharing their ends with common text (a blank on both sides,
// or "<tr class=" among "<td class=") stop few times in vain.
std::size_t Find(std::string_view s, std::string_view x, std::size_t from) {
  if (from > s.size()) return npos;
  if (x.empty()) return from;
  if (s.size() - from < x.size()) return npos;
  const char* const base = s.data();
  const std::size_t n = x.size();
  if (n == 1) {
    const void* p = std::memchr(base + from, x[0], s.size() - from);
    return p == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(p) - base);
  }
  // Index of the first inner byte at which x differs from the text at p,
  // or n when x is there.
  const auto differsAt = [&](std::size_t p) {
    for (std::size_t k = 1; k + 1 < n; ++k) {
      if (base[p + k] != x[k]) return k;
    }
    return n;
  };
  const std::size_t lastStart = s.size() - n;  // the last place x can begin
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(x[0]);
  const __m128i last = _mm_set1_epi8(x[n - 1]);
  std::size_t inner = n - 1;
  __m128i innerByte = last;
  for (; i + 15 <= lastStart; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + n - 1));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + inner));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last)),
                      _mm_cmpeq_epi8(c, innerByte))));
    while (mask != 0) {
      const std::size_t p = i + static_cast<std::size_t>(__builtin_ctz(mask));
      const std::size_t k = differsAt(p);
      if (k == n) return p;
      if (k != inner) {
        inner = k;
        innerByte = _mm_set1_epi8(x[k]);
      }
      mask &= mask - 1;
    }
  }
#endif
  for (; i <= lastStart; ++i) {
    if (base[i] == x[0] && base[i + n - 1] == x[n - 1] && differsAt(i) == n) return i;
  }
  return npos;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to,
                       std::size_t max, long* count) {
  if (count) *count = 0;
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t at = 0;
  for (std::size_t n = 0; max == 0 || n < max; ++n) {
    const std::size_t p = Find(s, from, at);
    if (p == npos) break;
    out.append(s, at, p - at);
    out.append(to);
    at = p + from.size();
    if (count) ++*count;
  }
  out.append(s, at, npos);
  return out;
}

std::string RemoveLineFeeds(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (c != '\n') out.push_back(c);
  }
  return out;
}

long long CountPieces(std::string_view s, std::string_view x) {
  if (s.empty()) return 0;
  if (x.empty()) return 1;
  long long n = 1;
  for (std::size_t p = Find(s, x); p != npos; p = Find(s, x, p + x.size()))
    ++n;
  return n;
}

bool FindPiece(std::string_view s, std::string_view x, long long k, long long first,
               std::size_t from, std::size_t* begin, std::size_t* end) {
  if (k < first || from > s.size()) return false;
  for (long long i = first;; ++i) {
    const std::size_t next = x.empty() ? npos : Find(s, x, from);
    if (i == k) {
      *begin = from;
      *end = next == npos ? s.size() : next;
      return true;
    }
    if (next == npos) return false;
    from = next + x.size();
  }
}

std::vector<std::string_view> Split(std::string_view s, std::string_view x, std::size_t limit) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  while (pieces.size() < limit) {
    const std::size_t next = x.empty() ? npos : Find(s, x, from);
    if (next == npos) {
      pieces.push_back(s.substr(from));
      break;
    }
    pieces.push_back(s.substr(from, next - from));
    from = next + x.size();
  }
  return pieces;
}

}  // namespace textops

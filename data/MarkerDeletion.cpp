#include "data/MarkerDeletion.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/private/TextOps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Whether an occurrence of b can begin inside an occurrence of a (at any
// place after a's first byte, or at its first byte when a and b differ):
// then deleting all at once could take a different occurrence than deleting
// one marker after the other.
bool canOverlap(std::string_view a, std::string_view b, bool same) {
  for (std::size_t d = same ? 1 : 0; d < a.size(); ++d) {
    const std::size_t n = std::min(b.size(), a.size() - d);
    if (a.compare(d, n, b.substr(0, n)) == 0) return true;
  }
  return false;
}

void deleteOneAfterTheOther(std::string_view text, std::span<const std::string_view> markers,
                            std::string& out) {
  std::string rest(text);
  for (const std::string_view m : markers)
    rest = textops::DeleteAll(rest, m);
  out.assign(rest);
}

// The markers, looked up by their first two bytes.
struct MarkerIndex {
  explicit MarkerIndex(std::span<const std::string_view> markers) : markers(markers) {
    for (std::size_t k = 0; k < markers.size(); ++k) {
      const std::string_view m = markers[k];
      const std::uint8_t bit = static_cast<std::uint8_t>(1u << k);
      first[static_cast<unsigned char>(m[0])] |= bit;
      if (m.size() == 1) {
        single |= bit;
        for (std::uint8_t& s : second)
          s |= bit;
      } else {
        second[static_cast<unsigned char>(m[1])] |= bit;
      }
      for (std::size_t j = 0; j + 1 < m.size(); ++j)
        pairs.set(static_cast<unsigned char>(m[j]) * 256u + static_cast<unsigned char>(m[j + 1]));
      if (std::find(firstBytes.begin(), firstBytes.end(), m[0]) == firstBytes.end())
        firstBytes.push_back(m[0]);
    }
  }

  // Length of the marker that begins at p, or 0.
  std::size_t matchAt(std::string_view s, std::size_t p) const {
    unsigned candidates = first[static_cast<unsigned char>(s[p])];
    candidates &= p + 1 < s.size() ? second[static_cast<unsigned char>(s[p + 1])] : single;
    while (candidates != 0) {
      const std::string_view m = markers[static_cast<std::size_t>(__builtin_ctz(candidates))];
      if (s.compare(p, m.size(), m) == 0) return m.size();
      candidates &= candidates - 1;
    }
    return 0;
  }

  // Whether a marker covers both byte p - 1 and byte p of s.
  bool straddles(std::string_view s, std::size_t p) const {
    if (p == 0 || p >= s.size()) return false;
    if (!pairs.test(static_cast<unsigned char>(s[p - 1]) * 256u + static_cast<unsigned char>(s[p])))
      return false;
    for (const std::string_view m : markers) {
      for (std::size_t q = p + 1 > m.size() ? p + 1 - m.size() : 0; q < p; ++q) {
        if (s.compare(q, m.size(), m) == 0) return true;
      }
    }
    return false;
  }

  std::span<const std::string_view> markers;
  std::uint8_t first[256] = {};
  std::uint8_t second[256] = {};
  std::uint8_t single = 0;
  std::bitset<65536> pairs;
  std::vector<char> firstBytes;
};

// Offset of the first byte at or after `from` that begins some marker, or
// the text's size.
std::size_t nextCandidate(std::string_view s, std::size_t from, const MarkerIndex& index) {
  const char* const b = s.data();
  std::size_t i = from;
#if defined(__SSE2__)
  __m128i wanted[8];
  const std::size_t kinds = index.firstBytes.size();
  for (std::size_t k = 0; k < kinds; ++k)
    wanted[k] = _mm_set1_epi8(index.firstBytes[k]);
  for (; i + 16 <= s.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i hit = _mm_cmpeq_epi8(v, wanted[0]);
    for (std::size_t k = 1; k < kinds; ++k)
      hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, wanted[k]));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < s.size(); ++i) {
    if (index.first[static_cast<unsigned char>(b[i])] != 0) return i;
  }
  return s.size();
}

}  // namespace

void deleteMarkers(std::string_view text, std::span<const std::string_view> markers,
                   std::string& out) {
  out.clear();
  bool together = markers.size() <= 8;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    for (std::size_t j = 0; j < markers.size(); ++j)
      together = together && !markers[i].empty() && !canOverlap(markers[i], markers[j], i == j);
  }
  if (!together) {
    deleteOneAfterTheOther(text, markers, out);
    return;
  }

  const MarkerIndex index(markers);
  thread_local std::vector<std::size_t> joins;
  joins.clear();
  std::size_t kept = 0;  // start of the text not yet copied
  for (std::size_t p = nextCandidate(text, 0, index); p < text.size();) {
    const std::size_t n = index.matchAt(text, p);
    if (n == 0) {
      p = nextCandidate(text, p + 1, index);
      continue;
    }
    out.append(text, kept, p - kept);
    if (joins.empty() || joins.back() != out.size()) joins.push_back(out.size());
    kept = p + n;
    p = nextCandidate(text, kept, index);
  }
  out.append(text, kept, std::string_view::npos);

  // A marker formed across a deletion would have been deleted by a later
  // round of the one-after-the-other deletion (or stayed, for an earlier
  // marker): only the rounds tell which.
  for (const std::size_t j : joins) {
    if (index.straddles(out, j)) {
      deleteOneAfterTheOther(text, markers, out);
      return;
    }
  }
}

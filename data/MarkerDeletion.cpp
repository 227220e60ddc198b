#include "data/MarkerDeletion.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/TextOps.h"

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

// The markers, looked up by their first two bytes, and the bytes any of
// them begins with.
class MarkerIndex {
 public:
  explicit MarkerIndex(std::span<const std::string_view> markers) : markers_(markers) {
    for (std::size_t k = 0; k < markers.size(); ++k) {
      const std::string_view m = markers[k];
      const std::uint8_t bit = static_cast<std::uint8_t>(1u << k);
      first_[byte(m[0])] |= bit;
      if (m.size() == 1) {
        single_ |= bit;
        for (std::uint8_t& s : second_)
          s |= bit;
      } else {
        second_[byte(m[1])] |= bit;
      }
      for (std::size_t j = 0; j + 1 < m.size(); ++j)
        pairs_.set(byte(m[j]) * 256u + byte(m[j + 1]));
      // The first (up to) eight bytes, compared as one word.
      const std::size_t n = std::min<std::size_t>(m.size(), 8);
      std::memcpy(&head_[k], m.data(), n);
      headMask_[k] = n == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
      if (std::find(firstBytes_, firstBytes_ + kinds_, m[0]) == firstBytes_ + kinds_)
        firstBytes_[kinds_++] = m[0];
    }
#if defined(__SSE2__)
    // The second bytes that may follow each first byte; none listed when a
    // one-byte marker begins with it, so that any byte may follow.
    for (std::size_t k = 0; k < kinds_; ++k) {
      wanted_[k] = _mm_set1_epi8(firstBytes_[k]);
      bool any = false;
      char listed[8];
      std::size_t count = 0;
      for (const std::string_view m : markers) {
        if (m[0] != firstBytes_[k]) continue;
        if (m.size() == 1) {
          any = true;
        } else if (std::find(listed, listed + count, m[1]) == listed + count) {
          listed[count++] = m[1];
        }
      }
      seconds_[k] = any ? 0 : count;
      for (std::size_t j = 0; j < seconds_[k]; ++j)
        wantedSecond_[k][j] = _mm_set1_epi8(listed[j]);
    }
#endif
  }

  // Calls visit(p) for every offset p of s at which some marker could begin,
  // in order, skipping the offsets below the value visit returned last.
  template <typename Visit>
  void forEachCandidate(std::string_view s, Visit&& visit) const {
    const char* const b = s.data();
    std::size_t resume = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen places at a time, each checked for a first byte followed by
    // one of the second bytes that go with it.
    for (; i + 17 <= s.size(); i = std::max(i + 16, resume)) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 1));
      __m128i hit = _mm_setzero_si128();
      for (std::size_t k = 0; k < kinds_; ++k) {
        __m128i h = _mm_cmpeq_epi8(v, wanted_[k]);
        if (seconds_[k] != 0) {
          __m128i follows = _mm_cmpeq_epi8(next, wantedSecond_[k][0]);
          for (std::size_t j = 1; j < seconds_[k]; ++j)
            follows = _mm_or_si128(follows, _mm_cmpeq_epi8(next, wantedSecond_[k][j]));
          h = _mm_and_si128(h, follows);
        }
        hit = _mm_or_si128(hit, h);
      }
      for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0;
           mask &= mask - 1) {
        const std::size_t p = i + static_cast<std::size_t>(__builtin_ctz(mask));
        if (p >= resume) resume = visit(p);
      }
    }
#endif
    for (i = std::max(i, resume); i < s.size(); ++i) {
      if (first_[byte(b[i])] != 0 && i >= resume) resume = visit(i);
    }
  }

  // Length of the marker that begins at p, or 0.
  std::size_t matchAt(std::string_view s, std::size_t p) const {
    unsigned candidates = first_[byte(s[p])];
    candidates &= p + 1 < s.size() ? second_[byte(s[p + 1])] : single_;
    if (candidates == 0) return 0;
    std::uint64_t word = 0;
    const bool wide = p + 8 <= s.size();
    if (wide) std::memcpy(&word, s.data() + p, 8);
    do {
      const std::size_t k = static_cast<std::size_t>(__builtin_ctz(candidates));
      const std::string_view m = markers_[k];
      if (wide ? (word & headMask_[k]) == head_[k] &&
                     (m.size() <= 8 || s.compare(p + 8, m.size() - 8, m.substr(8)) == 0)
               : s.compare(p, m.size(), m) == 0)
        return m.size();
      candidates &= candidates - 1;
    } while (candidates != 0);
    return 0;
  }

  // Whether a marker covers both byte p - 1 and byte p of s.
  bool straddles(std::string_view s, std::size_t p) const {
    if (p == 0 || p >= s.size()) return false;
    if (!pairs_.test(byte(s[p - 1]) * 256u + byte(s[p]))) return false;
    for (const std::string_view m : markers_) {
      for (std::size_t q = p + 1 > m.size() ? p + 1 - m.size() : 0; q < p; ++q) {
        if (s.compare(q, m.size(), m) == 0) return true;
      }
    }
    return false;
  }

 private:
  static unsigned byte(char c) {
    return static_cast<unsigned char>(c);
  }

  std::span<const std::string_view> markers_;
  std::uint8_t first_[256] = {};
  std::uint8_t second_[256] = {};
  std::uint8_t single_ = 0;
  std::uint64_t head_[8] = {};
  std::uint64_t headMask_[8] = {};
  std::bitset<65536> pairs_;
  char firstBytes_[8] = {};
  std::size_t kinds_ = 0;
#if defined(__SSE2__)
  __m128i wanted_[8];
  std::size_t seconds_[8] = {};
  __m128i wantedSecond_[8][8];
#endif
};

// Copies the n bytes at `from` to `to`. With the SSE2 unit, sixteen bytes
// at a time while `fromEnd` allows reading that far; the last block may
// write up to fifteen bytes past to + n.
inline void copyRun(char* to, const char* from, std::size_t n, const char* fromEnd) {
#if defined(__SSE2__)
  if (static_cast<std::size_t>(fromEnd - from) >= n + 15) {
    for (std::size_t i = 0; i < n; i += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    return;
  }
#endif
  std::memcpy(to, from, n);
}

}  // namespace

void deleteMarkers(std::string_view text, std::span<const std::string_view> markers,
                   std::string& out) {
  bool together = markers.size() <= 8;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    for (std::size_t j = 0; j < markers.size(); ++j)
      together = together && !markers[i].empty() && !canOverlap(markers[i], markers[j], i == j);
  }
  if (!together) {
    deleteOneAfterTheOther(text, markers, out);
    return;
  }

  if (text.empty()) {
    out.clear();
    return;
  }
  const MarkerIndex index(markers);
  thread_local std::vector<std::size_t> joins;
  joins.clear();
  // Written through a pointer into a buffer as large as the text and sixteen
  // bytes of room for the copies' last blocks; the size kept from the last
  // call spares most of the filling that growing costs.
  if (out.size() < text.size() + 16) out.resize(text.size() + 16);
  char* const to = out.data();
  std::size_t written = 0;
  std::size_t kept = 0;  // start of the text not yet copied
  index.forEachCandidate(text, [&](std::size_t p) {
    const std::size_t n = index.matchAt(text, p);
    if (n == 0) return p + 1;
    copyRun(to + written, text.data() + kept, p - kept, text.data() + text.size());
    written += p - kept;
    if (joins.empty() || joins.back() != written) joins.push_back(written);
    kept = p + n;
    return kept;
  });
  std::memcpy(to + written, text.data() + kept, text.size() - kept);
  written += text.size() - kept;
  out.resize(written);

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

#include "toolkit/private/ShiftJis.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/TextOps.h"

namespace shiftjis {
namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char32_t kFullwidthTilde = 0xFF5E;

// One iconv descriptor, used to convert one character at a time while the
// tables below are filled; the conversions of whole texts go through the
// tables only.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (open()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts all of `in` into at most `capacity` bytes at out; the number of
  // bytes written, or 0 when any part of `in` cannot be converted.
  std::size_t convert(std::string_view in, char* out, std::size_t capacity) {
    if (!open() || in.empty()) return 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out;
    std::size_t dstLeft = capacity;
    const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
    if (rc == static_cast<std::size_t>(-1) || srcLeft != 0) return 0;
    return capacity - dstLeft;
  }

 private:
  bool open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// ---- Decoding ----

bool isLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// What one step of the decoding writes and how many input bytes it takes.
struct Step {
  char utf8[4] = {};
  std::uint8_t size = 0;
  std::uint8_t advance = 1;
};

// The step for every byte, and for every lead byte followed by any byte:
// a code either table assigns, else U+FFFD for a lead and trail pair or for
// the single byte alone.
class DecodeTable {
 public:
  DecodeTable() {
    Iconv strict("UTF-8", "SHIFT_JIS");
    Iconv windows("UTF-8", "CP932");
    const auto assign = [&](std::string_view code, Step& step) {
      std::size_t n = strict.convert(code, step.utf8, 3);
      if (n == 0) n = windows.convert(code, step.utf8, 3);
      if (n == 0) n = std::string_view(kReplacement).copy(step.utf8, 3);
      step.size = static_cast<std::uint8_t>(n);
      step.advance = static_cast<std::uint8_t>(code.size());
    };
    rowOf_.fill(-1);
    for (int b = 0; b < 256; ++b) {
      if (isLead(static_cast<unsigned char>(b))) {
        // Alone only at the end of the input, or before a byte that
        // cannot end a pair.
        std::string_view(kReplacement).copy(single_[b].utf8, 3);
        single_[b].size = 3;
        rowOf_[b] = static_cast<int>(rows_.size());
        rows_.resize(rows_.size() + 256);
      } else {
        const char code[] = {static_cast<char>(b)};
        assign({code, 1}, single_[b]);
        plain_[b] = single_[b].size == 1 && single_[b].utf8[0] == code[0];
      }
    }
    for (int lead = 0; lead < 256; ++lead) {
      if (rowOf_[lead] < 0) continue;
      for (int next = 0; next < 256; ++next) {
        Step& step = rows_[rowOf_[lead] + next];
        if (isTrail(static_cast<unsigned char>(next))) {
          const char code[] = {static_cast<char>(lead), static_cast<char>(next)};
          assign({code, 2}, step);
        } else {
          step = single_[lead];
        }
      }
    }
  }

  // Whether each of the eight bytes at p alone is the character of the same
  // value; without a branch per byte.
  bool arePlain(const char* p) const {
    bool all = true;
    for (int k = 0; k < 8; ++k)
      all &= plain_[static_cast<unsigned char>(p[k])];
    return all;
  }

  // The step at byte i. A lead byte picks its row by the byte after it; at
  // the end of the input it is read with byte 0, which ends no pair.
  const Step& step(std::string_view in, std::size_t i) const {
    const auto b = static_cast<unsigned char>(in[i]);
    const auto next = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0u;
    const int row = rowOf_[b];
    return row >= 0 ? rows_[static_cast<std::size_t>(row) + next] : single_[b];
  }

 private:
  std::array<Step, 256> single_{};
  std::array<int, 256> rowOf_{};
  std::array<bool, 256> plain_{};
  std::vector<Step> rows_;
};

const DecodeTable& decodeTable() {
  static const DecodeTable table;
  return table;
}

// ---- Encoding ----

// The strict table's code of each BMP character, asked of iconv the first
// time the character is met on this thread: below 0x100 one byte, else two.
class EncodeTable {
 public:
  static constexpr std::uint16_t kUnknown = 0xFFFF;
  static constexpr std::uint16_t kUnmapped = 0xFFFE;

  // U+FF5E has no code in the toolkit's table, whatever iconv would say.
  EncodeTable() : codes_(0x10000, kUnknown) { codes_[kFullwidthTilde] = kUnmapped; }

  // The codes by character; an entry is kUnknown until learn() has filled
  // it. The storage stays where it is for the life of the table.
  const std::uint16_t* codes() const { return codes_.data(); }

  // Asks iconv for the code of BMP character c, whose UTF-8 form is `utf8`,
  // and keeps it.
  std::uint16_t learn(char32_t c, std::string_view utf8) {
    char out[4];
    const std::size_t n = iconv_.convert(utf8, out, sizeof out);
    std::uint16_t code = kUnmapped;
    if (n == 1) {
      code = static_cast<unsigned char>(out[0]);
    } else if (n == 2) {
      code = static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) << 8 |
                                        static_cast<unsigned char>(out[1]));
    }
    codes_[c] = code;
    return code;
  }

 private:
  Iconv iconv_{"SHIFT_JIS", "UTF-8"};
  std::vector<std::uint16_t> codes_;
};

// The character of a well-formed UTF-8 sequence of n (2 to 4) bytes, or
// U+FFFD for an overlong form, a surrogate or a value past U+10FFFF.
char32_t decodeUtf8(std::string_view s, std::size_t p, std::size_t n) {
  const auto at = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[p + k]));
  };
  char32_t c = 0;
  char32_t least = 0;
  if (n == 2) {
    c = (at(0) & 0x1F) << 6 | (at(1) & 0x3F);
    least = 0x80;
  } else if (n == 3) {
    c = (at(0) & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F);
    least = 0x800;
  } else {
    c = (at(0) & 0x07) << 18 | (at(1) & 0x3F) << 12 | (at(2) & 0x3F) << 6 | (at(3) & 0x3F);
    least = 0x10000;
  }
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0xFFFD;
  return c;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  const DecodeTable& table = decodeTable();
  // Room for the longest output (three bytes a byte) is taken at once, so the
  // text is never moved while it grows; only the pages written are touched.
  std::string out;
  out.reserve(3 * bytes.size());
  char chunk[4096];
  char* end = chunk;
  char* const full = chunk + sizeof chunk - 8;
  for (std::size_t i = 0; i < bytes.size();) {
    if (i + 8 <= bytes.size() && table.arePlain(bytes.data() + i)) {
      // Eight bytes that are their own characters, as most of an export is.
      std::memcpy(end, bytes.data() + i, 8);
      end += 8;
      i += 8;
    } else {
      const Step& step = table.step(bytes, i);
      std::memcpy(end, step.utf8, sizeof step.utf8);
      end += step.size;
      i += step.advance;
    }
    if (end > full) {
      out.append(chunk, end);
      end = chunk;
    }
  }
  out.append(chunk, end);
  return out;
}

void FromUtf8(std::string_view text, std::string& out) {
  thread_local EncodeTable table;
  // Read through a local pointer: the bytes written below could otherwise
  // be the table's own fields, and would make every look-up reload them.
  const std::uint16_t* const codes = table.codes();
  // No character is longer in Shift_JIS than in UTF-8.
  out.resize(text.size());
  char* end = out.data();
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t n = textops::CharLength(text, p);
    const auto b = static_cast<unsigned char>(text[p]);
    // A stray byte or a malformed sequence has no code, like U+FFFD itself;
    // nor has anything past the BMP.
    const char32_t c = n > 1 ? decodeUtf8(text, p, n) : b < 0x80 ? b : 0xFFFD;
    std::uint16_t code = c == 0xFFFD || c > 0xFFFF ? EncodeTable::kUnmapped : codes[c];
    if (code == EncodeTable::kUnknown) code = table.learn(c, text.substr(p, n));
    if (code == EncodeTable::kUnmapped) {
      *end++ = '?';
    } else if (code < 0x100) {
      *end++ = static_cast<char>(code);
    } else {
      *end++ = static_cast<char>(code >> 8);
      *end++ = static_cast<char>(code & 0xFF);
    }
    p += n;
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace shiftjis

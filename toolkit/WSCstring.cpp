#include "toolkit/WSCstring.h"

#include "toolkit/private/TextOps.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length in bytes of the character that starts at byte p. A byte that does
// not start a complete, well-formed sequence is a character of its own.
size_t charLength(const std::string& s, size_t p) {
  const auto c = static_cast<unsigned char>(s[p]);
  size_t n = 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
  }
  if (n == 1 || p + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k) {
    if (!isContinuation(static_cast<unsigned char>(s[p + k]))) return 1;
  }
  return n;
}

// Byte offset of character index i (the end of the text when i is past it).
size_t byteOffset(const std::string& s, long i) {
  size_t p = 0;
  for (long k = 0; k < i && p < s.size(); ++k)
    p += charLength(s, p);
  return p;
}

// Number of characters in bytes [0, end).
long charCount(const std::string& s, size_t end) {
  long n = 0;
  for (size_t p = 0; p < end; p += charLength(s, p))
    ++n;
  return n;
}

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in to out. The callback decides, for a sequence iconv cannot
  // convert at byte p of in, how many input bytes to skip and what to write.
  template <typename OnInvalid>
  void run(const std::string& in, std::string& out, OnInvalid onInvalid) {
    out.clear();
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      out = in;
      return;
    }
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t written = 0;
    while (srcLeft > 0) {
      char* dst = out.data() + written;
      size_t dstLeft = out.size() - written;
      const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      written = out.size() - dstLeft;
      if (rc != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
      const size_t p = static_cast<size_t>(src - in.data());
      std::string replacement;
      const size_t skip = onInvalid(in, p, replacement);
      out.resize(written);
      out += replacement;
      written = out.size();
      out.resize(written + srcLeft * 2 + 16);
      src += skip;
      srcLeft -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(written);
  }

 private:
  iconv_t cd_;
};

const char kFullwidthTilde[] = "\xEF\xBD\x9E";  // U+FF5E

std::string sjisToUtf8(std::string_view bytes) {
  thread_local Converter conv("UTF-8", "SHIFT_JIS");
  std::string out;
  conv.run(std::string(bytes), out, [](const std::string&, size_t, std::string& r) {
    r = "\xEF\xBF\xBD";  // U+FFFD for each byte that is not Shift_JIS
    return size_t{1};
  });
  return out;
}

std::string utf8ToSjis(const std::string& text) {
  thread_local Converter conv("SHIFT_JIS", "UTF-8");
  const auto unmappable = [](const std::string& s, size_t p, std::string& r) {
    r = "?";
    return charLength(s, p);
  };
  // iconv's table would take U+FF5E; ours has no mapping for it, so the
  // text is converted piece by piece around each one.
  std::string result;
  std::string piece;
  size_t from = 0;
  for (size_t at = text.find(kFullwidthTilde);; at = text.find(kFullwidthTilde, from)) {
    const size_t end = at == std::string::npos ? text.size() : at;
    conv.run(text.substr(from, end - from), piece, unmappable);
    result += piece;
    if (at == std::string::npos) break;
    result += '?';
    from = at + 3;
  }
  return result;
}

long normalise(long encoding) {
  return encoding == WS_EN_SJIS ? WS_EN_SJIS : WS_EN_UTF8;
}

}  // namespace

WSCstring::WSCstring(const char* text) {
  setString(text, WS_EN_UTF8);
}

WSCstring::WSCstring(const char* bytes, long encoding) {
  setString(bytes, encoding);
}

WSCstring::WSCstring(std::string_view bytes, long encoding) {
  setString(bytes, encoding);
}

WSCstring& WSCstring::operator=(const char* text) {
  setString(text, WS_EN_UTF8);
  return *this;
}

void WSCstring::setString(const char* bytes, long encoding) {
  setString(std::string_view(bytes ? bytes : ""), encoding);
}

void WSCstring::setString(std::string_view bytes, long encoding) {
  encoding_ = normalise(encoding);
  if (encoding_ == WS_EN_SJIS) {
    utf8_ = sjisToUtf8(bytes);
  } else {
    utf8_.assign(bytes.data(), bytes.size());
  }
  changed();
}

const char* WSCstring::getString() const {
  return getString(encoding_);
}

const char* WSCstring::getString(long encoding) const {
  if (normalise(encoding) != WS_EN_SJIS) return utf8_.c_str();
  converted_ = utf8ToSjis(utf8_);
  return converted_.c_str();
}

void WSCstring::setEncoding(long encoding) {
  encoding_ = normalise(encoding);
}

void WSCstring::clear() {
  utf8_.clear();
  encoding_ = WS_EN_UTF8;
  changed();
}

void WSCstring::changed() {
  emptyField_ = false;
  converted_.clear();
}

long WSCstring::getChars() const {
  return charCount(utf8_, utf8_.size());
}

long WSCstring::getWords(const char* delim) const {
  if (isNull()) return 0;
  if (utf8_.empty()) return 1;  // an empty field
  return static_cast<long>(textops::CountPieces(utf8_, delim ? delim : ""));
}

WSCstring WSCstring::getWord(long n, const char* delim) const {
  WSCstring word;
  word.encoding_ = encoding_;
  size_t begin = 0;
  size_t end = 0;
  if (n < 0 || isNull() || !textops::FindPiece(utf8_, delim ? delim : "", n, 0, 0, &begin, &end))
    return word;  // past the last field
  word.utf8_.assign(utf8_, begin, end - begin);
  word.emptyField_ = word.utf8_.empty();
  return word;
}

long WSCstring::getLines() const {
  return getWords("\n");
}

long WSCstring::isExist(const char* s) const {
  if (!s || !*s) return -1;
  const size_t p = textops::Find(utf8_, s);
  return p == textops::npos ? -1 : charCount(utf8_, p);
}

long WSCstring::replaceString(const char* from, const char* to, long max) {
  if (!from || !*from || textops::Find(utf8_, from) == textops::npos) return 0;
  long count = 0;
  std::string out = textops::ReplaceAll(utf8_, from, to ? to : "", max <= 0 ? 0 : max, &count);
  if (count == 0) return 0;
  utf8_ = std::move(out);
  changed();
  return count;
}

long WSCstring::delString(const char* s, long max) {
  return replaceString(s, "", max);
}

void WSCstring::cutString(long n) {
  if (n < 0) return;
  const size_t end = byteOffset(utf8_, n);
  if (end >= utf8_.size()) return;
  utf8_.resize(end);
  changed();
}

void WSCstring::deleteChars(long i, long n) {
  if (i < 0 || n <= 0) return;
  const size_t begin = byteOffset(utf8_, i);
  if (begin >= utf8_.size()) return;
  size_t end = begin;
  for (long k = 0; k < n && end < utf8_.size(); ++k)
    end += charLength(utf8_, end);
  utf8_.erase(begin, end - begin);
  changed();
}

void WSCstring::deleteChar(long i) {
  deleteChars(i, 1);
}

void WSCstring::insertString(long i, const char* s) {
  if (!s || !*s) return;
  const size_t at = byteOffset(utf8_, i < 0 ? 0 : i);
  utf8_.insert(at, s);
  changed();
}

void WSCstring::delHeadSpace() {
  const size_t p = utf8_.find_first_not_of(' ');
  if (p == 0) return;
  utf8_.erase(0, p == std::string::npos ? utf8_.size() : p);
  changed();
}

void WSCstring::delLineFeed() {
  if (utf8_.find('\n') == std::string::npos) return;
  std::erase(utf8_, '\n');
  changed();
}

WSCstring& WSCstring::operator<<(const char* text) {
  if (text && *text) {
    utf8_ += text;
    changed();
  }
  return *this;
}

WSCstring& WSCstring::operator<<(const WSCstring& text) {
  if (!text.utf8_.empty()) {
    utf8_ += text.utf8_;
    changed();
  }
  return *this;
}

WSCstring& WSCstring::operator<<(long value) {
  return *this << static_cast<long long>(value);
}

WSCstring& WSCstring::operator<<(long long value) {
  utf8_ += std::to_string(value);
  changed();
  return *this;
}

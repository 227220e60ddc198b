/*
 * Holds the text as UTF-8 in utf8_, with a label normalised to Shift_JIS or UTF-8. Character
 * positions are found by walking textops::CharLength from the start. Each change to the text calls
 * changed(), which drops the Shift_JIS cache and the empty-field mark.
 */
#include "toolkit/WSCstring.h"

#include "toolkit/TextOps.h"
#include "toolkit/private/ShiftJis.h"

#include <string>

namespace {

// Byte offset of character index i (the end of the text when i is past it).
size_t byteOffset(const std::string& s, long i) {
  // Stops at the end of the text, so an index past it gives the size: for "aé" (1 + 2 bytes), i =
  // 2 or 5 gives 3.
  size_t p = 0;
  for (long k = 0; k < i && p < s.size(); ++k)
    p += textops::CharLength(s, p);
  return p;
}

// Number of characters in bytes [0, end).
long charCount(const std::string& s, size_t end) {
  long n = 0;
  // Counts the characters that start before end: for "éx" with end 2, the count is 1.
  for (size_t p = 0; p < end; p += textops::CharLength(s, p))
    ++n;
  return n;
}

long normalise(long encoding) {
  // Every code but WS_EN_SJIS, WS_EN_DEFAULT included, is treated as UTF-8.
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
    utf8_ = shiftjis::ToUtf8(bytes);
  } else {
    utf8_.assign(bytes.data(), bytes.size());
  }
  // Setting from an empty text leaves utf8_ empty and the mark cleared, so isNull() is true.
  changed();
}

const char* WSCstring::getString() const {
  return getString(encoding_);
}

const char* WSCstring::getString(long encoding) const {
  if (normalise(encoding) != WS_EN_SJIS) return utf8_.c_str();
  // Converts anew on each call into converted_, overwriting the buffer behind any pointer returned
  // before.
  shiftjis::FromUtf8(utf8_, converted_);
  return converted_.c_str();
}

void WSCstring::setEncoding(long encoding) {
  encoding_ = normalise(encoding);
}

void WSCstring::clear() {
  utf8_.clear();
  // Clearing also resets the label to UTF-8.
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
  // Only an empty field taken out by getWord reaches this line.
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
  // An empty piece is marked so it is not null, and getWords on it answers 1.
  word.emptyField_ = word.utf8_.empty();
  return word;
}

long WSCstring::getLines() const {
  return getWords("\n");
}

long WSCstring::isExist(const char* s) const {
  if (!s || !*s) return -1;
  const size_t p = textops::Find(utf8_, s);
  // Answers a character index, not a byte offset: finding "x" in "éx" gives 1, not 2.
  return p == textops::npos ? -1 : charCount(utf8_, p);
}

long WSCstring::replaceString(const char* from, const char* to, long max) {
  // When from does not occur, the text and its cache stay untouched.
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
  // An n at or past the character count leaves the text as it is.
  if (end >= utf8_.size()) return;
  utf8_.resize(end);
  changed();
}

void WSCstring::deleteChars(long i, long n) {
  if (i < 0 || n <= 0) return;
  const size_t begin = byteOffset(utf8_, i);
  if (begin >= utf8_.size()) return;
  size_t end = begin;
  // Stops at the end, so an n larger than what remains deletes up to the end.
  for (long k = 0; k < n && end < utf8_.size(); ++k)
    end += textops::CharLength(utf8_, end);
  utf8_.erase(begin, end - begin);
  changed();
}

void WSCstring::deleteChar(long i) {
  deleteChars(i, 1);
}

void WSCstring::insertString(long i, const char* s) {
  if (!s || !*s) return;
  // A negative index inserts at the front; one past the end appends.
  const size_t at = byteOffset(utf8_, i < 0 ? 0 : i);
  utf8_.insert(at, s);
  changed();
}

void WSCstring::delHeadSpace() {
  const size_t p = utf8_.find_first_not_of(' ');
  // Answers at once when the text is empty or starts with a non-space. A text of only spaces
  // (npos) is erased whole and becomes null.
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
  // Appending an empty text, even an empty field, changes nothing.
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
  // Written in decimal, with a minus sign when negative; int and long values also end up here.
  utf8_ += std::to_string(value);
  changed();
  return *this;
}

// Text value of the toolkit: a sequence of characters with an encoding label.
//
// The characters are held in their UTF-8 form whatever the label says; the
// label records the encoding the text came in (or is meant for) and decides
// what getString() without an argument delivers. Positions and lengths count
// characters of the UTF-8 form. A byte that does not start a well-formed UTF-8
// sequence counts as one character of its own, so no input can make an
// operation read outside the text.
//
// A text either holds nothing (constructed, cleared, or set from an empty
// text) or holds a value; the only empty value is an empty field taken out
// with getWord(), which getWords() counts as one field. Every operation that
// changes the text and leaves it empty makes it hold nothing again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Encoding codes of the toolkit.
inline constexpr long WS_EN_DEFAULT = -2;
inline constexpr long WS_EN_UTF8 = 16;
inline constexpr long WS_EN_SJIS = 21;

class WSCstring {
 public:
  WSCstring() = default;
  WSCstring(const char* text);  // UTF-8
  WSCstring(const char* bytes, long encoding);
  WSCstring(std::string_view bytes, long encoding);
  WSCstring(const WSCstring&) = default;
  WSCstring(WSCstring&&) noexcept = default;
  WSCstring& operator=(const WSCstring&) = default;
  WSCstring& operator=(WSCstring&&) noexcept = default;
  WSCstring& operator=(const char* text);  // UTF-8
  ~WSCstring() = default;

  // Replaces the text by bytes in the given encoding, keeping that label.
  // Shift_JIS is read with the Windows variant's extension characters; a
  // byte pair that no table assigns, or a byte that starts no character,
  // becomes one U+FFFD, and the character after it is read as itself.
  void setString(const char* bytes, long encoding = WS_EN_DEFAULT);
  void setString(std::string_view bytes, long encoding = WS_EN_DEFAULT);

  // The text in the encoding of its label, or converted to the given one.
  // A character that Shift_JIS cannot represent (U+FF5E among them) becomes
  // "?". The result is never null and stays valid until the text changes or
  // getString is called again.
  const char* getString() const;
  const char* getString(long encoding) const;

  long getEncoding() const { return encoding_; }
  void setEncoding(long encoding);  // relabels; the characters stay

  void clear();
  bool isNull() const { return utf8_.empty() && !emptyField_; }

  long getChars() const;
  long getBytes() const { return static_cast<long>(utf8_.size()); }

  // Fields cut at every occurrence of the whole delimiter.
  long getWords(const char* delim) const;
  WSCstring getWord(long n, const char* delim) const;
  long getLines() const;

  long isExist(const char* s) const;
  long isExist(const WSCstring& s) const { return isExist(s.utf8_.c_str()); }

  long replaceString(const char* from, const char* to, long max = 0);
  long delString(const char* s, long max = 0);
  void cutString(long n);
  void deleteChars(long i, long n);
  void deleteChar(long i);
  void insertString(long i, const char* s);
  void delHeadSpace();
  void delLineFeed();

  WSCstring& operator<<(const char* text);
  WSCstring& operator<<(const WSCstring& text);
  WSCstring& operator<<(long value);
  WSCstring& operator<<(int value) { return *this << static_cast<long>(value); }
  WSCstring& operator<<(long long value);

  // Byte-exact comparison of the UTF-8 forms.
  bool operator==(const WSCstring& other) const { return utf8_ == other.utf8_; }
  bool operator==(const char* text) const { return utf8_ == (text ? text : ""); }

  // The UTF-8 form, for code that works on bytes directly.
  const std::string& utf8() const { return utf8_; }

 private:
  void changed();  // drops the conversion cache and the empty-field mark

  std::string utf8_;
  long encoding_ = WS_EN_UTF8;
  bool emptyField_ = false;
  mutable std::string converted_;
};

// A property value of the widget model: a number or a text, converted on
// reading. A variant that was never given a value reads 0 and "".
#pragma once

#include <string>

class WSCstring;

class WSCvariant {
 public:
  WSCvariant() = default;
  WSCvariant(long v);
  WSCvariant(int v);
  WSCvariant(short v);
  WSCvariant(unsigned short v);
  WSCvariant(char v);
  WSCvariant(unsigned char v);
  WSCvariant(bool v);
  WSCvariant(double v);
  WSCvariant(const char* text);  // UTF-8; null reads as ""
  WSCvariant(const WSCstring& text);

  bool isSet() const { return kind_ != Kind::unset; }
  bool isText() const { return kind_ == Kind::text; }

  // A text converts with base-10 parsing (no digits give 0).
  operator long() const;
  long toLong() const { return static_cast<long>(*this); }
  double toDouble() const;
  // A number converts to its decimal text.
  std::string toText() const;

  bool operator==(const WSCvariant& other) const;

 private:
  enum class Kind { unset, number, real, text };
  Kind kind_ = Kind::unset;
  long number_ = 0;
  double real_ = 0;
  std::string text_;
};

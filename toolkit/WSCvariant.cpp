#include "toolkit/WSCvariant.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "toolkit/WSCstring.h"

WSCvariant::WSCvariant(long v) : kind_(Kind::number), number_(v) {}
WSCvariant::WSCvariant(int v) : WSCvariant(static_cast<long>(v)) {}
WSCvariant::WSCvariant(short v) : WSCvariant(static_cast<long>(v)) {}
WSCvariant::WSCvariant(unsigned short v) : WSCvariant(static_cast<long>(v)) {}
WSCvariant::WSCvariant(char v) : WSCvariant(static_cast<long>(v)) {}
WSCvariant::WSCvariant(unsigned char v) : WSCvariant(static_cast<long>(v)) {}
WSCvariant::WSCvariant(bool v) : WSCvariant(v ? 1L : 0L) {}
WSCvariant::WSCvariant(double v) : kind_(Kind::real), real_(v) {}
WSCvariant::WSCvariant(const char* text) : kind_(Kind::text), text_(text ? text : "") {}
WSCvariant::WSCvariant(const WSCstring& text) : kind_(Kind::text), text_(text.utf8()) {}

WSCvariant::operator long() const {
  switch (kind_) {
    case Kind::number:
      return number_;
    case Kind::real: {
      // Truncated toward zero; out of range or not a number saturates.
      if (std::isnan(real_)) return 0;
      // Compared with >= so that a value equal to the converted limit saturates too; e.g. 1e30
      // gives the long maximum and -2.7 gives -2.
      if (real_ >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
      if (real_ <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
      return static_cast<long>(real_);
    }
    case Kind::text: {
      // strtol stops at the first character that is not a digit: "12px" gives 12 and "px" gives 0.
      return std::strtol(text_.c_str(), nullptr, 10);
    }
    case Kind::unset:
      break;
  }
  return 0;
}

double WSCvariant::toDouble() const {
  switch (kind_) {
    case Kind::number:
      return static_cast<double>(number_);
    case Kind::real:
      return real_;
    case Kind::text:
      return std::strtod(text_.c_str(), nullptr);
    case Kind::unset:
      break;
  }
  return 0;
}

std::string WSCvariant::toText() const {
  switch (kind_) {
    case Kind::number:
      return std::to_string(number_);
    case Kind::real: {
      std::string s = std::to_string(real_);
      // Drop the zeros std::to_string pads with ("1.500000" reads "1.5").
      while (!s.empty() && s.back() == '0')
        s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
      return s;
    }
    case Kind::text:
      return text_;
    case Kind::unset:
      break;
  }
  return {};
}

bool WSCvariant::operator==(const WSCvariant& other) const {
  if (kind_ == Kind::unset || other.kind_ == Kind::unset) return kind_ == other.kind_;
  // Either side being text makes this a text comparison, so 1 equals "1" and 2.5 equals "2.5", but
  // 1 does not equal "01".
  if (kind_ == Kind::text || other.kind_ == Kind::text) return toText() == other.toText();
  if (kind_ == Kind::number && other.kind_ == Kind::number) return number_ == other.number_;
  // A number and a real are compared as doubles, so 2 equals 2.0.
  return toDouble() == other.toDouble();
}

#include "data/TextNumber.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

int textNumber(const WSCstring& text) {
  // strtol saturates at the range of long, which is at least as wide.
  return clampToInt(std::strtol(text.utf8().c_str(), nullptr, 10));
}

int clampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

/*
 * Reads the toolkit's "#rrggbb" colour text into a 0xRRGGBB value, leaving the output untouched on
 * failure.
 */
#include "toolkit/private/HexColour.h"

namespace tk {

bool parseHexColour(const char* text, unsigned long* rgb) {
  if (!text || text[0] != '#') return false;
  unsigned long v = 0;
  for (int i = 1; i <= 6; ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return false;
    }
    // Each digit shifts the value one hex place, so "#1a2B3c" gives 0x1A2B3C.
    v = v * 16 + static_cast<unsigned long>(d);
  }
  // A seventh digit or any other trailing character rejects the text.
  if (text[7] != '\0') return false;
  *rgb = v;
  return true;
}

}  // namespace tk

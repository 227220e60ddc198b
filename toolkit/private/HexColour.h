// The toolkit's colour text "#rrggbb", read the same way by the drawing area
// and by the widgets' colour properties.
#pragma once

namespace tk {

// "#rrggbb" (either case) as 0xRRGGBB; false for any other text, or null.
bool parseHexColour(const char* text, unsigned long* rgb);

}  // namespace tk

// The widgets the tree view reads, made offscreen without the main window,
// and a report fixture read, laid out and drawn as lines and boxes at the
// standard scale, to probe pixels of or to look at as a PNG.
#pragma once

#include <string>

namespace support {

// Creates once the drawing area view_area (1448 × 1024), the 30 page buttons
// and the 11 display toggles, and points the view's widget pointers at them.
// Later calls only switch the toggles off and empty the button labels.
void viewWidgets();

// Reads a report fixture (an HTML report, or an export when the name ends in
// ".QELD"), builds the title texts and the tree as a file open does, and
// applies the standard scale preset. Returns false when the read failed.
bool loadFixtureTree(const std::string& fixtureName);

// Draws the tree's joining lines and boxes (on a white picture, inside the
// white margin) into view_area. With a path, the picture is also written
// there as PNG; returns false when that failed.
bool drawLinesAndBoxes(const std::string& pngPath = "");

}  // namespace support

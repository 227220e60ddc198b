// Deleting every occurrence of several markers from a text, one marker after
// the other, in one pass where that gives the same text.
#pragma once

#include <span>
#include <string>
#include <string_view>

// `out` becomes `text` with every occurrence of markers[0] deleted (left to
// right, non-overlapping), then every occurrence of markers[1] in what is
// left, and so on: the result of deleting the markers one after the other.
// One pass over the text deletes them all at once; where that could differ
// (markers that can overlap one another, or a deletion that joins the text
// around it into a marker) the markers are deleted one after the other
// instead. `out` keeps its allocation, so a caller that reuses it allocates
// only when the text has grown.
void deleteMarkers(std::string_view text, std::span<const std::string_view> markers,
                   std::string& out);

// Records one drawing step of the view: the step runs inside an expose run
// of a drawing area of 1448 × 1024 pixels that stands in for view_area (no
// window behind it), and the recorder comes back with its lines. view_area
// is restored afterwards.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/DrawRecorder.h"

class WSCvdrawingArea;

namespace support {

DrawRecorder recordStep(const std::function<void()>& step);
// That drawing area, for running a step outside an expose run.
WSCvdrawingArea* stepArea();

// The view values of the standard view: the program's reset of the view
// state for an area of 1448 × 1024 (shown 1:1 at the first page's offsets,
// no Master met yet, empty calendars), and as the display widgets would
// leave it: every display flag off, the current period selected; Japanese
// captions, no caution, no pages.
void standardViewState();

// The lines that contain `part`.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, std::string_view part);
// The `count` lines from the first line equal to `first` on (fewer at the
// end of the log; none when there is no such line).
std::vector<std::string> linesFrom(const std::vector<std::string>& lines, std::string_view first,
                                   int count);

}  // namespace support

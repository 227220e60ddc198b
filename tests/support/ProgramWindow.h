// The program's real main window for end-to-end tests, offscreen: built once
// per process by the program's own start-up handlers, then reset before each
// test to the state right after start-up. Dialogs are answered through the
// toolkit's test answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WSCbase;

namespace support {

// Builds the main window on first use (fonts, cursors, the 88 widgets, the
// start-up procedure); later calls only reset: no file loaded, the view state
// of a fresh start, every message answered with OK, no queued file answers.
void freshProgram();

// The windows that came up, in order, while the first freshProgram() built
// the main window and ran its start-up procedure.
const std::vector<std::string>& windowsShownAtStartUp();

// Presses an open button with the file dialog answering `path`.
void openThrough(WSCbase* openButton, const std::string& path);

// A fingerprint of the drawing area's picture as last painted.
std::uint64_t pictureHash();

// Presses any control as the pointer would.
void press(WSCbase* control);

}  // namespace support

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

// Presses an open button and works the real file dialog as the user would
// once it is up and active: selects the name field's text, types `path` over
// it and presses Return (again while the dialog stays up, as when the first
// closes the name completer's list). With an empty `path` the user closes
// the dialog's window instead, which cancels it. Answers whether the dialog
// ended as meant: confirmed with exactly `path`, or cancelled; a dialog
// still up after a few Returns is closed and answers false.
bool openThroughDialog(WSCbase* openButton, const std::string& path);

// A fingerprint of the drawing area's picture as last painted.
std::uint64_t pictureHash();

// Presses any control as the pointer would.
void press(WSCbase* control);

}  // namespace support

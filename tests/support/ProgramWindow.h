// The program's real main window for end-to-end tests, offscreen: built once
// per process by the program's own start-up handlers, then reset before each
// test to the state right after start-up. Dialogs are answered through the
// toolkit's test answers.
#pragma once

#include <cstdint>
#include <functional>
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

// Works the real file dialog as a user would once it is up and waits: runs
// `whenUp` (to look at it), types `path` over the proposed name and presses
// Return; with an empty `path` the user closes the dialog's window instead,
// which cancels it. A dialog still up after the Return is closed. Call it
// before what brings the dialog up.
void typeIntoFileDialog(const std::string& path, std::function<void()> whenUp = {});

// Presses an open button with the real file dialog worked as above. Answers
// whether it ended as meant: confirmed with exactly `path` (a whole path),
// or cancelled.
bool openThroughDialog(WSCbase* openButton, const std::string& path,
                       std::function<void()> whenUp = {});

// A fingerprint of the drawing area's picture as last painted.
std::uint64_t pictureHash();

// Presses any control as the pointer would.
void press(WSCbase* control);

}  // namespace support

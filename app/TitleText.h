// Title texts built from the header of the associate table after each file.
#pragma once

// Rebuilds every title text (business periods and their dates, owner, date of
// the information, window title) from the header texts of `dat` in the
// language that `title_language` selects: 0 Japanese, otherwise English,
// and gives the main window the window title.
void setWindowTitleStr();

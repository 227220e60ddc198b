// The program's start-up: the font and cursor tables, the start-up handlers
// and the hand-over to the toolkit. The program entry calls TessimoRun; the
// end-to-end tests and the start-up benchmark run the same start-up.
#pragma once

// Application fonts 0 to 7 and cursor 0, each table ending with a null.
extern const char* const fon[];
extern const char* const mou[];

// Start-up handlers: load the font table, load the cursor table.
void _font_init_();
void _mouse_init_();

// Readies the toolkit's device, queues the three start-up handlers (fonts,
// cursors, the main window), makes UTF-8 the default encoding and names the
// application instance.
void TessimoStartup();

// TessimoStartup, then the toolkit's event loop until the main window is
// closed. Answers the loop's result: 0.
int TessimoRun(int argc, char** argv);

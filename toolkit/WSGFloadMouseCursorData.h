// Loads the cursor table: a null-terminated list of texts "N   NAME", cursor
// number N (decimal) given the system cursor NAME ("IDC_ARROW" the arrow,
// "IDC_WAIT" the busy cursor, "IDC_IBEAM" the text cursor, "IDC_CROSS" the
// cross). Answers 1 when every entry was understood, 0 otherwise (entries
// that were understood are kept).
#pragma once

long WSGFloadMouseCursorData(const char* const* table);

// The system cursor name of cursor number n, or "" when none is loaded.
const char* WSGFmouseCursorName(long n);

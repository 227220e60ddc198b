// Whole-file reading of the toolkit.
#pragma once

#include "toolkit/WSCstring.h"

// Reads the whole file in text mode (every CR LF becomes LF) into a new text
// labelled with the given encoding. Returns null when the file cannot be
// opened or read; the caller deletes the text.
WSCstring* WSGFreadTextFile(const char* name, long encoding);

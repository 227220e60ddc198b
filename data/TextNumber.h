// Numbers that arrive as texts.
#pragma once

#include "toolkit/WSCstring.h"

// The base-10 value of a text as strtol reads it (leading white space, an
// optional sign, the digits up to the first other character; 0 without
// digits), held to the range of a 32-bit integer.
int textNumber(const WSCstring& text);

// A wider value held to the range of a 32-bit integer.
int clampToInt(long long value);

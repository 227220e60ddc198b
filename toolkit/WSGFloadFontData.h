// Application fonts of the toolkit.
//
// The font table is a null-terminated list of font specifications; entry n
// defines application font n. Each specification has fourteen comma-separated
// fields in the order of a logical font: height, width, escapement,
// orientation, weight, italic, underline, strike-out, character set, output
// precision, clip precision, quality, pitch and family, face name. The height
// is the font's pixel height (its sign is ignored); the face name is mapped to
// an installed face ("ＭＳ ゴシック" to IPAGothic, a fixed-pitch Japanese face).
// A font number that was never loaded, and a widget inside a window that
// names no font, draw with the toolkit's default: font 0's face at 13 pixels,
// never the desktop's. A window that names none (Qt's file dialog) keeps the
// desktop's.
//
// Qt side: toolkit/qt/Fonts.cpp.
#pragma once

#include <string>

// Loads the table, replacing fonts loaded before. Returns 1 when every entry
// was read, 0 when one was not (that entry keeps the fallback).
long WSGFloadFontData(const char* const* table);

// What application font n resolved to, for tests and tools.
struct WSGFfontFace {
  std::string family;  // the installed face actually used
  int pixelHeight = 0;
  bool fixedPitch = false;  // narrow and wide Latin letters advance alike
};
WSGFfontFace WSGFfontFaceOf(long n);

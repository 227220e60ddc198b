// The Qt fonts behind the toolkit's application font numbers.
#pragma once

#include <QFont>

namespace tk {

// Application font n as loaded by WSGFloadFontData (the fallback otherwise).
// Every font of the toolkit is whole: set on a widget, it takes nothing from
// the desktop's font (size, family, spacing, hinting), whatever the platform
// theme gives the application or Qt's widgets of a class.
const QFont& applicationFont(long n);
// The font of a widget inside a window that names none: the fallback, font
// 0's face at 13 pixels.
const QFont& defaultFont();
// Line spacing of application font n in pixels: its table height.
int applicationFontHeight(long n);
// Line spacing of application font n as the face itself gives it.
int applicationFontMetricsHeight(long n);

}  // namespace tk

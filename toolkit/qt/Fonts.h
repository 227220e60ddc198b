// The Qt fonts behind the toolkit's application font numbers.
#pragma once

#include <QFont>

namespace tk {

// Application font n as loaded by WSGFloadFontData (the fallback otherwise).
const QFont& applicationFont(long n);
// Line spacing of application font n in pixels: its table height.
int applicationFontHeight(long n);
// Line spacing of application font n as the face itself gives it.
int applicationFontMetricsHeight(long n);

}  // namespace tk

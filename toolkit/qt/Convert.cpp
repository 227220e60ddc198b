/*
 * Turns a toolkit colour name into a QColor: the two default names are derived from the
 * application palette, a seven-character text that parseHexColour accepts is read as RGB, and
 * anything else gives an invalid colour.
 */
#include "toolkit/qt/Convert.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "toolkit/private/HexColour.h"

namespace tk {

QColor colourFromName(const std::string& name) {
  const QPalette palette = QApplication::palette();
  if (name == "DEF1") {
    const QColor face = palette.color(QPalette::Button);
    return QColor(std::min(255, face.red() + 16), std::min(255, face.green() + 16),
                  std::min(255, face.blue() + 16));
  }
  if (name == "DEF12") {
    const QColor bar = palette.color(QPalette::Midlight);
    // Integer scaling rounds down: a component of 200 becomes 200 * 31 / 32 = 193.
    return QColor(bar.red() * 31 / 32, bar.green() * 31 / 32, bar.blue() * 31 / 32);
  }
  unsigned long rgb = 0;
  if (name.size() == 7 && parseHexColour(name.c_str(), &rgb)) return QColor(QRgb(rgb));
  return {};
}

}  // namespace tk

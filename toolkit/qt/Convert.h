// The one place where the toolkit's texts and colours become Qt's and back.
// The toolkit's texts are UTF-8 in std::string (or a C string); its colours
// are "#rrggbb" texts or its own default names.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

namespace tk {

// UTF-8 text as a QString; a null C string gives an empty one.
inline QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QString toQString(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A QString as UTF-8 text.
inline std::string toUtf8(const QString& text) {
  return text.toStdString();
}

// "#rrggbb", or a default colour name of the toolkit ("DEF1": the button face
// lightened by 16 in each component; "DEF12": the scroll-bar colour darkened
// to 31/32). Anything else gives an invalid colour.
QColor colourFromName(const std::string& name);

// A colour as "#rrggbb" (lower case).
inline std::string colourName(const QColor& colour) {
  return toUtf8(colour.name());
}

}  // namespace tk

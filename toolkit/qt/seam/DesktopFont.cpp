// The desktop's font as a platform theme sets it, and the font a widget
// shows, of toolkit/WStestSeam.h.
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <optional>
#include <vector>

#include "toolkit/WStestSeam.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk::seam {
namespace {

struct Started {
  QFont font;
  std::vector<QByteArray> classes;  // given a font of their own since
};

Started& started() {
  static Started s{QApplication::font(), {}};
  return s;
}

}  // namespace

void setDesktopFont(const std::string& description, const std::string& widgetClass) {
  Started& s = started();
  if (description.empty()) {
    for (const QByteArray& c : s.classes)
      QApplication::setFont(s.font, c.constData());
    s.classes.clear();
    QApplication::setFont(s.font);
    return;
  }
  QFont font;
  font.fromString(tk::toQString(description));
  if (widgetClass.empty()) {
    QApplication::setFont(font);
  } else {
    s.classes.emplace_back(widgetClass.c_str());
    QApplication::setFont(font, s.classes.back().constData());
  }
}

ShownFont shownFont(WSCbase* widget) {
  QWidget* w = widget && widget->peer() ? widget->peer()->widget() : nullptr;
  if (!w) return {};
  const QFontInfo info(w->font());
  return {tk::toUtf8(info.family()), info.pixelSize()};
}

}  // namespace tk::seam

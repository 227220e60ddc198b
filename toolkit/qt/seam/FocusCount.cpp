// Counting the application's focus announcements, of toolkit/WStestSeam.h.
#include <QGuiApplication>

#include "toolkit/WStestSeam.h"

namespace tk::seam {

long focusAnnouncements(const std::function<void()>& action) {
  long count = 0;
  const QMetaObject::Connection counting =
      QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [&count] { ++count; });
  action();
  QObject::disconnect(counting);
  return count;
}

}  // namespace tk::seam

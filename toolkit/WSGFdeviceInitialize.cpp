#include "toolkit/WSGFdeviceInitialize.h"

#include <QApplication>

long WSGFdeviceInitialize() {
  if (!QCoreApplication::instance()) {
    // The application keeps references to argc and argv for its lifetime.
    static int argc = 1;
    static char name[] = "tessimo";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: widgets of the toolkit are never deleted
    // by the program, so the application must outlive them.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
  }
  return 1;
}

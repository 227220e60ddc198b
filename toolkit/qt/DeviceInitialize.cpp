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

#if defined(__SANITIZE_ADDRESS__)
// Leak checking: the font configuration library and FreeType keep a few
// blocks of their own for the life of the process and let them go
// unreferenced, and so does Qt's font database (from Qt 6.11 on) with the
// font engines it loads; they are not the program's leaks. The libraries are
// matched by name; Qt's font database by its two loaders, since its library
// (libQt6Gui) stands in every stack of an event the program handles. (Read
// by the leak checker of sanitizer builds only.)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so.1\n"
         "leak:libfreetype.so.6\n"
         "leak:QFontDatabasePrivate::load\n"
         "leak:QFontconfigDatabase::fontEngine\n";
}
#endif

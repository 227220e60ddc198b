#include "toolkit/WSGFdeviceInitialize.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own dialogs (the file dialog, the print dialog, the standard buttons)
// speak the desktop's language when the system holds the translations of
// Qt's base modules for it; else they stay English. The translator belongs
// to the application object, so it goes with it.
void loadQtTranslations(QApplication* app) {
  auto* translator = new QTranslator(app);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

long WSGFdeviceInitialize() {
  if (!QCoreApplication::instance()) {
    // The application keeps references to argc and argv for its lifetime.
    static int argc = 1;
    static char name[] = "tessimo";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: widgets of the toolkit are never deleted
    // by the program, so the application must outlive them.
    static QApplication* app = new QApplication(argc, argv);
    loadQtTranslations(app);
  }
  return 1;
}

#if defined(__SANITIZE_ADDRESS__)
// Leak checking: the font configuration library and FreeType keep a few
// blocks of their own for the life of the process and let them go
// unreferenced, and so does Qt's font database from Qt 6.11 on (what it
// loads and the font engines it makes); they are not the program's leaks.
// Each is matched by its library: Qt's own stacks end at its first frame (it
// is built without frame pointers), so its functions have no name to match.
// (Read by the leak checker of sanitizer builds only.)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so.1\n"
         "leak:libfreetype.so.6\n"
         "leak:libQt6Gui.so.6\n";
}
#endif

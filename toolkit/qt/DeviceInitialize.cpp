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
// Leak checking: the font configuration library keeps a few blocks of its own
// for the life of the process and lets them go unreferenced; they are not the
// program's leaks. (Read by the leak checker of sanitizer builds only.)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so.1\n";
}
#endif

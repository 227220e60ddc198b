// Qt's own dialogs speak the desktop's language where the system holds Qt's
// translations for it, and English where it holds none. The language is
// read when the application object is made, so each desktop runs in a
// process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/ToolkitApp.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WStestSeam.h"

namespace {

// Started on a desktop set to `locale`: brings the shared file dialog up and
// writes the words it shows, each in brackets, then ends the process.
[[noreturn]] void showFileDialogOn(const char* locale) {
  setenv("LC_ALL", locale, 1);
  setenv("LANG", locale, 1);
  unsetenv("LANGUAGE");
  support::toolkitApp();
  WSCfileSelect* dialog = WSGIappFileSelect();
  tk::seam::clearFileAnswers();
  tk::seam::FileDialogWords words;
  tk::seam::whenIdle([&] {
    words = tk::seam::fileDialogWords();
    tk::seam::closeWindow(dialog);
  });
  dialog->popup();
  std::fprintf(stderr, "[%s][%s][%s][%s][%s]\n", words.lookIn.c_str(), words.fileName.c_str(),
               words.fileType.c_str(), words.open.c_str(), words.cancel.c_str());
  std::fflush(stderr);
  std::_Exit(0);
}

// The words in brackets, in order, each found within its own brackets (a
// word may be a choice of words).
std::string wordsPattern(const tk::seam::FileDialogWords& w) {
  std::string pattern;
  for (const std::string* word : {&w.lookIn, &w.fileName, &w.fileType, &w.open, &w.cancel})
    pattern += "\\[[^]]*" + *word + "[^]]*\\]";
  return pattern;
}

TEST(DialogLanguageTest, FileDialogSpeaksTheDesktopsLanguageOrEnglish) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const tk::seam::FileDialogWords english{"Look in", "File name", "Files of type", "Open",
                                          "Cancel"};
  const struct {
    const char* locale;
    tk::seam::FileDialogWords words;
  } cases[] = {
      // Qt 6.11's Japanese catalog has no words yet for the two labels its
      // dialog renamed; the name field and the buttons are Japanese on all.
      {"ja_JP.UTF-8",
       {"(アドレス|Look in)", "ファイル名", "(ファイルの種類|Files of type)", "開く",
        "キャンセル"}},
      {"C.UTF-8", english},
      // Qt has no translation into Esperanto.
      {"eo.UTF-8", english},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EXIT(showFileDialogOn(c.locale), testing::ExitedWithCode(0), wordsPattern(c.words));
  }
}

}  // namespace

#include "app/FileOpen.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Handlers.h"
#include "app/LoadBusy.h"
#include "app/MakeTree.h"
#include "app/ReportRead.h"
#include "app/TableKeep.h"
#include "app/TessimoMain.h"
#include "app/TessimoWin.h"
#include "app/TitleText.h"
#include "toolkit/WSCfileSelect.h"
#include "toolkit/WSCfileSystem.h"
#include "toolkit/WSCmessageDialog.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/WSCvradio.h"
#include "toolkit/WSCworkingDialog.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WSDthread.h"
#include "toolkit/WSGFreadTextFile.h"

namespace {

enum class Message { OpenFailed, NoData, NoSponsor };

// The file name as the messages show it: split into two lines at half its
// characters when it is too long for one line of the dialog.
WSCstring messageName(const WSCstring& name) {
  WSCstring shown = name;
  const long chars = shown.getChars();
  const long sjisBytes = static_cast<long>(std::strlen(shown.getString(WS_EN_SJIS)));
  if (7 * sjisBytes > 260) shown.insertString(chars / 2, "\n");
  return shown;
}

WSCstring messageText(Message message, const WSCstring& name) {
  WSCstring text("ファイル名: ");
  text << "\"" << messageName(name) << "\"";
  switch (message) {
    case Message::OpenFailed:
      text << " を\n開くことが出来ませんでした。";
      break;
    case Message::NoData:
      text << " から\nデータを抽出することが出来ませんでした。(" << dat.srcRowNum << "/" << 100
           << ")";
      break;
    case Message::NoSponsor:
      text << " から\nスポンサーコントロール番号を読み込めませんでした。";
      break;
  }
  return text;
}

void showMessage(const WSCstring& text) {
  WSCmessageDialog* dialog = WSGIappMessageDialog();
  dialog->setPropertyV("defaultPosition", static_cast<unsigned char>(1));
  dialog->setPropertyV("width", static_cast<unsigned short>(400));
  dialog->setPropertyV("height", static_cast<unsigned short>(130));
  dialog->setPropertyV("labelString", text);
  dialog->setPropertyV("cancel", static_cast<unsigned char>(0));
  dialog->popup();
}

struct FileChoice {
  const char* fileName;
  const char* mask;
  const char* title;
  int language;
};

// The file dialog. On confirmation sets title_language and stores the chosen
// path, repaired, in `name`.
bool chooseFile(const FileChoice& choice, WSCstring* name) {
  WSCfileSelect* dialog = WSGIappFileSelect();
  MojibakeRecovery(dialog);
  dialog->setPropertyV("fileName", choice.fileName);
  dialog->setPropertyV("maskFileName", choice.mask);
  dialog->setPropertyV("x", static_cast<short>(115));
  dialog->setPropertyV("y", static_cast<short>(50));
  dialog->setPropertyV("width", static_cast<unsigned short>(460));
  dialog->setPropertyV("height", static_cast<unsigned short>(460));
  dialog->setPropertyV("titleString", choice.title);
  dialog->setPropertyV("modal", static_cast<unsigned char>(1));
  if (dialog->popup() != 1) return false;
  title_language = choice.language;
  WSCstring path = dialog->getFileName();
  path.setEncoding(WS_EN_UTF8);
  path.replaceString("ｰ}", "～");
  *name = path;
  return true;
}

// The whole file, or null when it is not a regular file, is larger than any
// report, or cannot be read.
WSCstring* readWholeFile(const WSCstring& name, long encoding) {
  const char* path = name.getString(WS_EN_UTF8);
  if ((WSGIappFileSystem()->check(path) & 4) == 0) return nullptr;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > static_cast<std::uintmax_t>(kLargestReportBytes)) return nullptr;
  return WSGFreadTextFile(path, encoding);
}

// The row stage on the loading thread, with the GUI thread in the progress
// dialog. Joins the worker before anything it uses is read or released.
void readRowsWithProgress() {
  dialog_vis_status = true;
  std::unique_ptr<WSDthread> worker(WSDthread::getNewInstance());
  worker->setFunction(thread_ProgressBar);
  if (worker->createThread(nullptr) != 1) {
    dialog_vis_status = false;
    htmread = false;
    return;
  }
  tessimo_work->popup();
  dialog_vis_status = false;
  // Up to 100 polls 10 ms apart; a poll ends early when the worker ends.
  for (int poll = 0; poll < 100 && worker->waitStatus(10) == 1; ++poll) {
  }
  // A worker still in a row step stops at its next check; wait for it
  // however long the polls took.
  worker->join();
}

// The read of a report, its rows read on the loading thread while the GUI
// thread sits in the progress dialog.
bool readReportWithProgress(WSCstring* text) {
  return ReadReportText(text, readRowsWithProgress);
}

// What sets one loader apart from the other.
struct Loader {
  FileChoice choice;
  WSCstring* name;  // the reader's name member
  long encoding;
  bool (*read)(WSCstring* text);
  bool warnWithoutSponsor;  // a table without the first sponsor number gets a warning
};

// Choose, read the whole file, keep the associate table, read, and on
// failure restore the table and show the message. True when the table was
// loaded.
bool loadFile(const Loader& loader) {
  if (!chooseFile(loader.choice, loader.name)) return false;
  std::unique_ptr<WSCstring> text(readWholeFile(*loader.name, loader.encoding));
  if (!text) {
    showMessage(messageText(Message::OpenFailed, *loader.name));
    return false;
  }
  BusyLoad busy;
  TableKeep previous;
  previous.take(dat);
  const bool read = loader.read(text.get());
  text.reset();
  if (!read) {
    const WSCstring message = messageText(Message::NoData, *loader.name);
    previous.restore(&dat);
    busy.end();
    showMessage(message);
    return false;
  }
  if (loader.warnWithoutSponsor) {
    WSCstring sponsor;
    dat.Out_sNo(0, &sponsor);
    if (sponsor.getChars() == 0) showMessage(messageText(Message::NoSponsor, *loader.name));
  }
  busy.endWithoutRepaint();
  return true;
}

void afterLoad(bool export_) {
  Initialize();
  // An export holds the volumes of the current and the previous BP only.
  for (const PeriodRadio& r : kPeriodRadios)
    (*r.radio)->setPropertyV("det", static_cast<unsigned char>(r.period <= 1 || !export_ ? 1 : 0));
  setWindowTitleStr();
  MakeTree();
  view_area->redraw();
}

}  // namespace

void MojibakeRecovery(WSCfileSelect* dialog) {
  const std::string dir = dialog->getProperty("dirName").toText();
  if (WSGIappFileSystem()->check(dir.c_str()) & 2) return;
  const char* const* argv = WSGIappDev()->getArgv();
  if (!argv || !argv[0]) return;
  // The arguments come in the default encoding, UTF-8.
  std::string program = argv[0];
  for (char& c : program)
    if (c == '\\') c = '/';
  const std::size_t slash = program.rfind('/');
  if (slash == std::string::npos) return;
  dialog->setPropertyV("dirName", program.substr(0, slash).c_str());
}

void* thread_ProgressBar(WSDthread*, void*) {
  WSDappDev* device = WSGIappDev();
  device->lock();
  tessimo_work->setValue(0);
  device->unlock();
  ReadReportRows([device](int row, int rows) {
    WSCstring label("htmを読み込んでいます...");
    label << " (" << row << "/" << rows << ")";
    const auto percent = static_cast<unsigned short>(row * 100 / rows);
    device->lock();
    tessimo_work->setValue(percent);
    tessimo_work->setPropertyV("labelString", label);
    device->unlock();
    return dialog_vis_status.load();
  });
  device->lock();
  tessimo_work->setVisible(0);
  device->unlock();
  return nullptr;
}

int HtmFileOpen() {
  return loadFile({{"Report Output Genealogy.htm", "htm", "Tessimo: htm ファイルの選択", 0},
                   &dat.fileName,
                   WS_EN_UTF8,
                   readReportWithProgress,
                   true})
             ? 1
             : 0;
}

bool QeldFileOpen() {
  return loadFile({{"UNILATERAL.QELD", "QELD", "Tessimo: QELD ファイルの選択", 1},
                   &qeld.fileName,
                   WS_EN_SJIS,
                   ReadExportText,
                   false});
}

void CALL_HtmFileOpen() {
  if (FileLoadBusy()) return;
  if (HtmFileOpen()) afterLoad(false);
}

void CALL_QeldFileOpen() {
  if (FileLoadBusy()) return;
  if (QeldFileOpen()) afterLoad(true);
}

// Feeds arbitrary bytes to the one-pass deletion of the row markers, which
// must give what deleting them in turn gives, and to the lower-case report
// reader as its report text:
// the header stage, then the row steps as the loading thread runs them. The
// rows must leave the text alone and read exactly what a fresh split of the
// same text reads, in any order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ReportRead.h"
#include "app/TessimoMain.h"
#include "data/HtmReadCommon.h"
#include "data/MarkerDeletion.h"
#include "support/Tables.h"
#include "toolkit/TextOps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The one-pass deletion of the row markers reads as the rounds do.
  const std::span<const std::string_view> markers = htmlreport::kLowerStyle.rowDeletions;
  std::string together;
  deleteMarkers(bytes, markers, together);
  std::string rounds(bytes);
  for (const std::string_view m : markers)
    rounds = textops::DeleteAll(rounds, m);
  if (together != rounds) __builtin_trap();

  support::resetReadState();
  html = new WSCstring(bytes, WS_EN_UTF8);

  htmread = dat.HtmOnly_HeaderRead();
  const bool header = htmread;
  if (bytes.find("<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">") ==
          std::string_view::npos &&
      (header || html->utf8() != bytes))
    __builtin_trap();
  if (header && (dat.srcRowNum < 0 || dat.srcRowNum > 100)) __builtin_trap();
  if (dat.OutDataNum() != 0) __builtin_trap();
  if (dat.OutItemNameNum() < 0 || dat.OutItemNameNum() > 100) __builtin_trap();

  if (header) {
    dialog_vis_status = true;
    const int n = dat.srcRowNum;
    const std::string prepared = html->utf8();
    if (!ReadReportRows([](int, int) { return true; })) __builtin_trap();
    // Past the last piece nothing is stored.
    const int stored = dat.OutDataNum();
    if (!dat.HtmOnly_RecordRead(n) || dat.OutDataNum() != stored) __builtin_trap();
    if (html->utf8() != prepared) __builtin_trap();
    if (stored < 0 || stored > n) __builtin_trap();

    // The same rows from a fresh text object, read backwards, give the same
    // records.
    std::string records[100];
    for (int i = 0; i < stored; ++i)
      records[i] = support::recordLine(i);
    WSCstring* fresh = new WSCstring(prepared, WS_EN_UTF8);
    delete html;
    html = fresh;
    for (int i = n - 1; i >= 0; --i)
      dat.HtmOnly_RecordRead(i);
    for (int i = 0; i < stored; ++i) {
      if (support::recordLine(i) != records[i]) __builtin_trap();
    }
  }
  support::resetReadState();
  return 0;
}

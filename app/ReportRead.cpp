/*
 * Reads into the table dat and keeps the result in htmread. ReadReportText clears dat and tries
 * the header stage, then runs the row stage or falls back to HtmDataRead; html is set only while
 * it runs. ReadReportRows calls progress before every row and once more after the last, so a
 * cancel is seen even at the end.
 */
#include "app/ReportRead.h"

#include "app/TessimoMain.h"
#include "data/HtmData.h"
#include "data/QeldData.h"
#include "toolkit/WSCstring.h"

bool ReadReportRows(const std::function<bool(int row, int rows)>& progress) {
  const int rows = dat.srcRowNum;
  if (rows < 1) return htmread;
  for (int i = 0;; ++i) {
    if (!progress(i, rows)) {
      htmread = false;
      return false;
    }
    if (i >= rows) return htmread;
    htmread = dat.HtmOnly_RecordRead(i);
    if (!htmread) return false;
  }
}

void ReadReportRowsHere() {
  dialog_vis_status = true;
  ReadReportRows([](int, int) { return true; });
  dialog_vis_status = false;
}

bool ReadReportText(WSCstring* text, const RowStage& rowStage) {
  html = text;
  dat.Format();
  htmread = dat.HtmOnly_HeaderRead();
  if (htmread) {
    rowStage();
  } else {
    htmread = dat.HtmDataRead();
  }
  html = nullptr;
  return htmread;
}

bool ReadExportText(WSCstring* text) {
  dat.Format();
  qeld.Format();
  return qeld.QeldDataRead(text);
}

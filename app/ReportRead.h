// Reading an opened file's text into the associate table: the sequence the
// file commands run, and the tests, benchmarks and fuzz targets with them.
// The file dialog, the progress dialog and the messages stay with the
// commands; these functions only read.
#pragma once

#include <functional>

class WSCstring;

// The row stage of a lower-case report whose header stage succeeded, as the
// loading thread runs it. Before row i (i = 0 .. n - 1, n = dat.srcRowNum as
// read once at the start) and once more with i = n after the last row,
// `progress(i, n)` is called; when it returns false the read stops and
// htmread becomes false (a cancelled read). A failed row step stops the read
// with htmread false. With n below 1 nothing is read and htmread keeps the
// header stage's result. Returns htmread.
bool ReadReportRows(const std::function<bool(int row, int rows)>& progress);

// The row stage of ReadReportText, run once the header stage succeeded. It
// reads the rows through ReadReportRows and has ended that read, wherever it
// ran it, when it returns.
using RowStage = std::function<void()>;

// The row stage on the calling thread with no progress shown: every row is
// read, dialog_vis_status being 1 meanwhile.
void ReadReportRowsHere();

// The whole read of a saved report's text: the table is cleared, the header
// stage runs and then `rowStage`, or the upper-case reader reads the text in
// one call. html points to `text` during the read only. Returns htmread.
bool ReadReportText(WSCstring* text, const RowStage& rowStage = ReadReportRowsHere);

// The whole read of an export's text: both tables cleared, then the export
// reader. Returns its result.
bool ReadExportText(WSCstring* text);

// Opening a file: the two open commands, their loaders, the loading thread
// of the lower-case report style and the three messages.
//
// Both loaders run one frame: choose the file, read it whole, keep the
// associate table, read the text through app/ReportRead.h, and on failure
// put the kept table back and show the message. The load is busy
// (app/LoadBusy.h) from the moment the associate table is cleared until the
// loader returns. A read that fails puts back the associate table the
// previous file filled, so the tree on the screen keeps its own data.
#pragma once

class WSCfileSelect;
class WSDthread;

// The open buttons: load, then (when the load worked) reset the view, set
// the business-period radios the file can fill, build the title texts and
// the tree, and repaint.
void CALL_HtmFileOpen();
void CALL_QeldFileOpen();

// File dialog, read and messages. 1 when the associate table was loaded.
int HtmFileOpen();
bool QeldFileOpen();

// Points the file dialog at the program's folder when its folder does not
// exist.
void MojibakeRecovery(WSCfileSelect* dialog);

// Body of the loading thread: reads the rows of the report the header stage
// prepared, reporting each on the progress dialog; stops when the dialog was
// closed.
void* thread_ProgressBar(WSDthread* self, void* arg);

// The largest file the loaders read: far above any report of 100 associates,
// far below what would exhaust the memory.
inline constexpr long long kLargestReportBytes = 64LL * 1024 * 1024;

// Opening a file: the two open commands, their loaders, the loading thread
// of the lower-case report style and the three messages.
//
// A load is busy from the moment the associate table is cleared until the
// loader returns. While it is, the view commands and the repaint leave the
// associate table alone (the worker may be filling it): a repaint asked for
// meanwhile is made once the load is over. A read that fails puts back the
// associate table the previous file filled, so the tree on the screen keeps
// its own data.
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

bool FileLoadBusy();
// Asks for one repaint of the drawing area when the busy load ends.
void FileLoadRepaintLater();

// The largest file the loaders read: far above any report of 100 associates,
// far below what would exhaust the memory.
inline constexpr long long kLargestReportBytes = 64LL * 1024 * 1024;

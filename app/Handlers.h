// The handlers behind the main window's commands, and the reset of the view
// state. All run on the GUI thread. The file commands are in app/FileOpen.h.
#pragma once

// Start-up: window title with the version label, credit text, Initialize,
// page numbers of the 30 page buttons.
void CALL_InitializeWin();
// Every expose run of the drawing area: the only place the tree reaches the
// screen (or a printed page).
void CALL_ViewReDraw();
// A page button (code r × 1000 + c × 10).
void CALL_PageSelectBtnOn(long code);
// A scale, stretch, zoom, scroll or display-toggle code.
void CALL_ScaleChangeBtnOn(long code);
// The business-period radio buttons.
void CALL_BpChangeBtnOn();
// Prints the tree view on one page through the print dialog.
void CALL_TreePrintOut();
// The information dialog.
void CALL_VersionInfo();

// Resets the view state: geometry defaults, every display toggle off, the
// current business period, empty calendars.
void Initialize();

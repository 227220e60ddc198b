// The nine event procedures of the main window. Each is a one-line bridge
// from a widget's event to its handler and is registered with the toolkit
// under its own name.
#pragma once

class WSCbase;

void InitializeWin(WSCbase* sender);
void ViewReDraw(WSCbase* sender);
void HtmFileOpen(WSCbase* sender);
void TreePrintOut(WSCbase* sender);
void QeldFileOpen(WSCbase* sender);
void ScaleChangeBtnOn(WSCbase* sender);
void PageSelectBtnOn(WSCbase* sender);
void VersionInfo(WSCbase* sender);
void BpChangeBtnOn(WSCbase* sender);

/*
 * Two file-scope flags hold a load's busy time. BusyLoad raises the busy flag and clears any
 * earlier repaint request, and FileLoadRepaintLater records one missed repaint. end then makes
 * that repaint once, or endWithoutRepaint drops it.
 */
#include "app/LoadBusy.h"

#include "app/TessimoWin.h"
#include "toolkit/WSCvdrawingArea.h"

namespace {

bool loadBusy = false;
bool repaintAfterLoad = false;

}  // namespace

bool FileLoadBusy() {
  return loadBusy;
}

void FileLoadRepaintLater() {
  repaintAfterLoad = true;
}

BusyLoad::BusyLoad() {
  loadBusy = true;
  repaintAfterLoad = false;
}

void BusyLoad::end() {
  // When the flag is already down, for example after endWithoutRepaint, the destructor's call to
  // end adds no second repaint.
  if (!loadBusy) return;
  loadBusy = false;
  const bool repaint = repaintAfterLoad;
  repaintAfterLoad = false;
  if (repaint && view_area) view_area->redraw();
}

void BusyLoad::endWithoutRepaint() {
  loadBusy = false;
  repaintAfterLoad = false;
}

// The busy time of a file load: from the moment the associate table is
// cleared until the loader returns. While a load is busy, the view commands
// and the repaint leave the associate table alone (the loading thread may be
// filling it): a repaint asked for meanwhile is made once the load is over.
#pragma once

bool FileLoadBusy();
// Asks for one repaint of the drawing area when the busy load ends.
void FileLoadRepaintLater();

// Marks a load busy for its lifetime; a repaint asked for meanwhile runs when
// it ends, unless the load goes on to repaint anyway.
class BusyLoad {
 public:
  BusyLoad();
  ~BusyLoad() { end(); }
  BusyLoad(const BusyLoad&) = delete;
  BusyLoad& operator=(const BusyLoad&) = delete;

  // Ends the busy time; the picture is repainted when a repaint was missed.
  void end();
  // Ends the busy time of a load whose own after-load steps repaint.
  void endWithoutRepaint();
};

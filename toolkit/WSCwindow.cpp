/*
 * Sets the window defaults and keeps a process-wide list of live main windows. Each WSCmainWindow
 * adds itself when constructed and removes itself when destroyed, so instances() lists only
 * windows not yet destroyed, in creation order.
 */
#include "toolkit/WSCwindow.h"

#include <algorithm>

namespace {

std::vector<WSCmainWindow*>& mainWindows() {
  // A function-local static is built on first use, so a main window made during static
  // initialisation still finds the list.
  static std::vector<WSCmainWindow*> windows;
  return windows;
}

}  // namespace

WSCwindow::WSCwindow(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCwindow::~WSCwindow() = default;

WSCvariant WSCwindow::defaultProperty(const std::string& name) const {
  // A window shows only when told to.
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(640L);
  if (name == "height") return WSCvariant(480L);
  if (name == "titleString") return WSCvariant(getInstanceName());
  return WSCbase::defaultProperty(name);
}

WSCmainWindow::WSCmainWindow(WSCbase* parent, const char* name) : WSCwindow(parent, name) {
  mainWindows().push_back(this);
}

WSCmainWindow::~WSCmainWindow() {
  auto& windows = mainWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

const std::vector<WSCmainWindow*>& WSCmainWindow::instances() {
  return mainWindows();
}

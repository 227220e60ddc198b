#include "toolkit/WSDappDev.h"

#include <QWidget>

#include "toolkit/WSCwindow.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/qt/EventLoops.h"
#include "toolkit/qt/GuiLock.h"
#include "toolkit/qt/WidgetPeer.h"

namespace {

// Parents before children, in creation order.
void runInitializeProcedures(WSCbase* w) {
  w->runProcedures(WSEV_INITIALIZE);
  for (WSCbase* child : std::vector<WSCbase*>(w->getChildren()))
    runInitializeProcedures(child);
}

bool anyMainWindowShown() {
  for (WSCmainWindow* w : WSCmainWindow::instances())
    if (w->peer() && w->peer()->widget() && w->peer()->widget()->isVisible()) return true;
  return false;
}

}  // namespace

WSDappDev::WSDappDev() {
  argv_.push_back(nullptr);
}

WSDappDev::~WSDappDev() = default;

void WSDappDev::setInitHandler(WSCinitHandler handler) {
  if (handler) handlers_.push_back(handler);
}

void WSDappDev::setInstanceName(const char* name) {
  instanceName_ = name ? name : "";
}

const char* WSDappDev::getInstanceName() const {
  return instanceName_.c_str();
}

const char* const* WSDappDev::getArgv() const {
  return argv_.data();
}

long WSDappDev::getArgc() const {
  return static_cast<long>(args_.size());
}

long WSDappDev::lock() {
  tk::guiLock();
  return 1;
}

long WSDappDev::unlock() {
  tk::guiUnlock();
  return 1;
}

long WSDappDev::mainLoop(int argc, char** argv) {
  args_.clear();
  for (int i = 0; i < argc && argv && argv[i]; ++i)
    args_.emplace_back(argv[i]);
  argv_.clear();
  for (const std::string& a : args_)
    argv_.push_back(a.c_str());
  argv_.push_back(nullptr);

  WSGFdeviceInitialize();
  tk::attachGuiThread();
  // A handler may queue another: run by index.
  for (std::size_t i = 0; i < handlers_.size(); ++i)
    handlers_[i]();
  for (WSCmainWindow* w : std::vector<WSCmainWindow*>(WSCmainWindow::instances()))
    runInitializeProcedures(w);
  if (!anyMainWindowShown()) return 0;
  return tk::runMainLoop();
}

WSDappDev* WSGIappDev() {
  static WSDappDev device;
  return &device;
}

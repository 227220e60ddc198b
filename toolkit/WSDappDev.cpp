/*
 * Keeps the program's start-up handlers, instance name and arguments, and hands control to
 * tk::runProgram. The queued handlers run first, then every main window's WSEV_INITIALIZE
 * procedures, both inside the start-up callback.
 */
#include "toolkit/WSDappDev.h"

#include "toolkit/WSCwindow.h"
#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/private/GuiLock.h"
#include "toolkit/private/ProgramRun.h"

namespace {

// Parents before children, in creation order.
void runInitializeProcedures(WSCbase* w) {
  w->runProcedures(WSEV_INITIALIZE);
  // The children are copied first, so a procedure that adds or removes children does not disturb
  // this walk; children it adds are not visited.
  for (WSCbase* child : std::vector<WSCbase*>(w->getChildren()))
    runInitializeProcedures(child);
}

}  // namespace

WSDappDev::WSDappDev() {
  // Keeps a null entry, so getArgv() called before mainLoop() answers a list that ends at once.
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
  // argv_ points into the strings of args_, so it is built only after args_ is complete and must
  // be rebuilt whenever args_ changes.
  argv_.clear();
  for (const std::string& a : args_)
    argv_.push_back(a.c_str());
  argv_.push_back(nullptr);

  WSGFdeviceInitialize();
  return tk::runProgram([this] {
    // Each handler runs once; one may queue another, so run by index.
    for (std::size_t i = 0; i < handlers_.size(); ++i)
      handlers_[i]();
    handlers_.clear();
    for (WSCmainWindow* w : std::vector<WSCmainWindow*>(WSCmainWindow::instances()))
      runInitializeProcedures(w);
  });
}

WSDappDev* WSGIappDev() {
  static WSDappDev device;
  return &device;
}

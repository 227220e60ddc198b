#include "toolkit/WSCfileSelect.h"

#include "toolkit/private/DialogAnswers.h"

namespace {

// A confirmed path: its folder and name become the dialog's.
long takePath(WSCbase* dialog, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return 0;
  if (slash != std::string::npos) {
    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    dialog->setProperty("dirName", dir.c_str());
  }
  dialog->setProperty("fileName", name.c_str());
  return 1;
}

}  // namespace

WSCfileSelect::WSCfileSelect(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCfileSelect::~WSCfileSelect() = default;

long WSCfileSelect::initialize() {
  return 1;
}

long WSCfileSelect::popup() {
  // A click that reached another window before the dialog came up over it
  // does not open the dialog again inside itself.
  if (popping_) return 0;
  popping_ = true;
  struct Done {
    bool& popping;
    ~Done() { popping = false; }
  } done{popping_};
  std::string answer;
  if (tk::answers::takeFileAnswer(&answer)) return takePath(this, answer);
  // Making the Qt dialog costs a folder scan: only a popup that shows it pays.
  WSCbase::initialize();
  return askPath(&answer) ? takePath(this, answer) : 0;
}

WSCstring WSCfileSelect::getFileName() const {
  std::string path = getProperty("dirName").toText() + "/" + getProperty("fileName").toText();
  for (char& c : path)
    if (c == '\\') c = '/';
  return WSCstring(path.c_str());
}

WSCvariant WSCfileSelect::defaultProperty(const std::string& name) const {
  if (name == "vis") return WSCvariant(0L);
  if (name == "width") return WSCvariant(460L);
  if (name == "height") return WSCvariant(460L);
  if (name == "modal") return WSCvariant(1L);
  if (name == "dirName") return WSCvariant(workingFolder().c_str());
  if (name == "fileName" || name == "maskFileName") return WSCvariant("");
  return WSCbase::defaultProperty(name);
}

WSCfileSelect* WSGIappFileSelect() {
  // Belongs to the toolkit and lives as long as the program.
  static WSCfileSelect* dialog = [] {
    auto* d = new WSCfileSelect(nullptr, "fileSelect");
    d->initialize();
    return d;
  }();
  return dialog;
}

/*
 * Implements the widget model. Each widget links itself into its parent's child list when
 * constructed. It keeps the properties it was given in a list ordered by first set, and falls back
 * to per-class defaults when a property is read but was never set. initialize() makes the Qt side
 * once and asks it to apply everything; after that, each setProperty reaches that side through
 * propertyChanged. Procedures are kept in binding order and are run by trigger.
 */
#include "toolkit/WSCbase.h"

#include <algorithm>

#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/private/Peer.h"

WSCbase::WSCbase(WSCbase* parent, const char* name) : parent_(parent), name_(name ? name : "") {
  if (parent_) parent_->children_.push_back(this);
}

// Each child's destructor erases itself from this list, so deleting the last child shrinks it
// until the loop ends.
WSCbase::~WSCbase() {
  // Children go first: their Qt sides live inside this widget's Qt side.
  while (!children_.empty())
    delete children_.back();
  // The Qt side is dropped only after the children's Qt sides, which live inside it, are gone.
  peer_.reset();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

long WSCbase::initialize() {
  // A second call keeps the existing Qt side and still answers 1.
  if (peer_) return 1;
  WSGFdeviceInitialize();
  peer_ = makePeer();
  // makePeer may give none; the widget then only stores its properties.
  if (peer_) peer_->applyAll();
  return 1;
}

// For example, getProperty("width") on a widget that never set it answers 80 from here.
WSCvariant WSCbase::defaultProperty(const std::string& name) const {
  if (name == "name") return WSCvariant(name_.c_str());
  if (name == "vis" || name == "det") return WSCvariant(1L);
  if (name == "x" || name == "y") return WSCvariant(0L);
  if (name == "width") return WSCvariant(80L);
  if (name == "height") return WSCvariant(25L);
  return {};
}

void WSCbase::propertyChanged(const std::string& name, const WSCvariant& value) {
  if (peer_) peer_->apply(name, value);
}

long WSCbase::setProperty(const char* name, const WSCvariant& value) {
  if (!name) return 0;
  const std::string key(name);
  // Setting the same name again replaces the value in place, so each name appears once.
  auto it = std::find_if(properties_.begin(), properties_.end(),
                         [&](const auto& p) { return p.first == key; });
  if (it == properties_.end()) {
    properties_.emplace_back(key, value);
  } else {
    it->second = value;
  }
  // Runs even when the new value equals the old one.
  propertyChanged(key, value);
  return 1;
}

WSCvariant WSCbase::getProperty(const char* name) const {
  if (!name) return {};
  const std::string key(name);
  for (const auto& p : properties_)
    if (p.first == key) return p.second;
  // A stored value always wins over the class default.
  return defaultProperty(key);
}

long WSCbase::addProcedureV(const char* bindingName, const char* funcName, WSCprocedureFunc func,
                            long trigger) {
  if (!func) return 0;
  procedures_.push_back({bindingName ? bindingName : "", funcName ? funcName : "", func, trigger});
  return 1;
}

void WSCbase::runProcedures(long trigger) {
  // A procedure may bind further procedures: run the bindings of this moment.
  const std::vector<Procedure> bound = procedures_;
  // Looping over the copy keeps the loop valid if a procedure binds another one and procedures_
  // reallocates.
  for (const Procedure& p : bound)
    if (p.trigger == trigger) p.func(this);
}

bool WSCbase::hasProcedure(long trigger) const {
  return std::any_of(procedures_.begin(), procedures_.end(),
                     [&](const Procedure& p) { return p.trigger == trigger; });
}

/*
 * Keeps a toggle's on/off state in the "status" property and groups toggles by matching "group"
 * text among siblings. setStatus writes this toggle's own status first. For a unique toggle
 * switched on, it then clears every other member before running any of their procedures, so each
 * procedure sees the final states.
 */
#include "toolkit/WSCvtoggle.h"

WSCvtoggle::WSCvtoggle(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCvariant WSCvtoggle::defaultProperty(const std::string& name) const {
  if (name == "status" || name == "unique" || name == "id" || name == "autoLineFeeding")
    return WSCvariant(0L);
  if (name == "indicatorSize") return WSCvariant(14L);
  if (name == "marginTop" || name == "marginBottom" || name == "marginLeft" ||
      name == "marginRight")
    return WSCvariant(2L);
  if (name == "group") return WSCvariant("");
  if (name == "labelString") return WSCvariant(getInstanceName());
  return WSCbase::defaultProperty(name);
}

// The group is rebuilt on each call from the parent's current children, so it includes this toggle
// and follows the parent's order. With no group name or no parent, the group is this toggle alone.
std::vector<WSCvtoggle*> WSCvtoggle::group() const {
  const std::string name = getProperty("group").toText();
  if (name.empty() || !getParent()) return {const_cast<WSCvtoggle*>(this)};
  std::vector<WSCvtoggle*> members;
  for (WSCbase* sibling : getParent()->getChildren()) {
    auto* t = dynamic_cast<WSCvtoggle*>(sibling);
    if (t && t->getProperty("group").toText() == name) members.push_back(t);
  }
  return members;
}

void WSCvtoggle::setStatus(long on, long notify) {
  setProperty("status", on ? 1L : 0L);
  if (on && getProperty("unique").toLong() != 0) {
    std::vector<WSCvtoggle*> others = group();
    // Removes this toggle from the list so that only the others are switched off.
    std::erase(others, this);
    for (WSCvtoggle* t : others)
      t->setProperty("status", 0L);
    for (WSCvtoggle* t : others)
      t->runProcedures(WSEV_VALUE_CH);
  }
  if (notify) runProcedures(WSEV_VALUE_CH);
}

long WSCvtoggle::getStatus() const {
  return getProperty("status").toLong() != 0 ? 1 : 0;
}

long WSCvtoggle::getGroupValue() const {
  // The first member that is on wins; if several are on, as in a group that is not unique, the
  // later ones are ignored.
  for (const WSCvtoggle* t : group())
    if (t->getStatus()) return t->getProperty("id").toLong();
  return 0;
}

// A check toggle, and the base of the radio button.
//
// Its state is the property "status" (1 on). Toggles under the same parent
// with the same non-empty "group" text form a group, in creation order; a
// toggle without a group is a group of its own. In a group whose switched
// member has "unique" 1, switching a member on switches every other member
// off. "id" is the value the group reports while the member is on.
//
// A press of the pointer acts as setStatus(new state, 1); in a unique group
// a press always switches on.
//
// Looks: an indicator of "indicatorSize" pixels (default 14) at the left
// margin, the label to its right; "marginTop", "marginBottom", "marginLeft",
// "marginRight" (default 2) and "autoLineFeeding" as for push buttons.
//
// Qt side: toolkit/qt/ButtonPeers.cpp.
#pragma once

#include <vector>

#include "toolkit/WSCbase.h"

class WSCvtoggle : public WSCbase {
 public:
  WSCvtoggle(WSCbase* parent, const char* name);

  // Sets the state. With notify 1 the toggle's WSEV_VALUE_CH procedures run,
  // whether the state changed or not. Switching a member of a unique group
  // on switches the others off and runs their procedures, whatever notify
  // says (the others first, then this one's when notified).
  void setStatus(long on, long notify = 1);
  long getStatus() const;
  // The "id" of the first member of the group that is on; 0 when none is.
  long getGroupValue() const;

  // Presses the toggle as the pointer would (for tests and tools).
  void simulateClick();

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;

 private:
  std::vector<WSCvtoggle*> group() const;
};

// A scrolled form: a viewport of its own size onto a work area of
// "workWidth" x "workHeight" pixels, with scroll bars where the work area is
// larger than the viewport. Children are placed in the work area.
// "vbarValue" and "hbarValue" are the scroll positions in pixels (setting one
// scrolls, clamped to the range; reading answers the current position).
// "workBackColor" is the work area's colour ("#rrggbb" or a default colour
// name of the toolkit).
#pragma once

#include "toolkit/WSCbase.h"

class WSCscrForm : public WSCbase {
 public:
  WSCscrForm(WSCbase* parent, const char* name);
  ~WSCscrForm() override;

  // Current scroll positions in pixels.
  long getVbarValue() const;
  long getHbarValue() const;

 protected:
  std::unique_ptr<tk::WidgetPeer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
  void propertyChanged(const std::string& name, const WSCvariant& value) override;
};

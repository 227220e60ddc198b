// A scrolled form: a viewport of its own size onto a work area of
// "workWidth" x "workHeight" pixels, with scroll bars where the work area is
// larger than the viewport. Children are placed in the work area.
// Setting "vbarValue" or "hbarValue" scrolls to that position in pixels; a
// position beyond the range is taken as soon as the range allows it (the
// viewport is laid out only when shown). getVbarValue() and getHbarValue()
// answer the current positions. "workBackColor" is the work area's colour
// and "topShadowColor" the light edge of its frame ("#rrggbb" or a default
// colour name of the toolkit).
//
// Qt side: toolkit/qt/ScrollPeer.cpp.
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
  std::unique_ptr<tk::Peer> makePeer() override;
  WSCvariant defaultProperty(const std::string& name) const override;
};

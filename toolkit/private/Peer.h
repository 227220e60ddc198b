// What the widget model asks of the other side of a widget: follow the
// owner's properties. The Qt side (tk::WidgetPeer, toolkit/qt/) implements
// it; the model keeps it behind this interface and never sees Qt.
#pragma once

#include <string>

#include "toolkit/WSCvariant.h"

namespace tk {

class Peer {
 public:
  virtual ~Peer() = default;
  // Brings the other side in line with every property it follows.
  virtual void applyAll() = 0;
  // Follows one property that was just stored.
  virtual void apply(const std::string& name, const WSCvariant& value) = 0;
};

}  // namespace tk

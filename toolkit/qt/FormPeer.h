// The Qt side of a plain form, and of the windows built on it: a frame whose
// children follow their anchors, with its frame style.
#pragma once

#include <QFrame>

#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk {

class FormPeer : public WidgetPeer {
 public:
  FormPeer(WSCbase* owner, QFrame* frame) : WidgetPeer(owner, frame), frame_(frame) {}

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    if (name == "shadowType") {
      setShadowType(frame_, value.toLong());
    } else {
      WidgetPeer::apply(name, value);
      followSizeChange(owner(), name);
    }
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names =
        followedNames(WidgetPeer::followed(), {"shadowType"});
    return names.data();
  }

 private:
  QFrame* frame_;
};

}  // namespace tk

// The Qt sides of the plain and the titled form.
#include <QGroupBox>

#include "toolkit/WSCform.h"
#include "toolkit/WSCtform.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/WidgetPeer.h"

namespace {

// Peer of a titled form: its Qt side is a group box whose title shows "titleString".
class TitledPeer : public tk::WidgetPeer {
 public:
  TitledPeer(WSCbase* owner, QGroupBox* box) : tk::WidgetPeer(owner, box), box_(box) {}

  void apply(const std::string& name, const WSCvariant& value) override {
    if (!widget()) return;
    // Unlike FormPeer, this peer does not call followSizeChange, so children follow a size change
    // only through the Anchoring resize event.
    if (name == "titleString") {
      box_->setTitle(tk::toQString(value.toText()));
    } else {
      tk::WidgetPeer::apply(name, value);
    }
  }

 protected:
  const char* const* followed() const override {
    // Built once per process: the base list plus "titleString", ending in a null entry.
    static const std::vector<const char*> names =
        tk::followedNames(tk::WidgetPeer::followed(), {"titleString"});
    return names.data();
  }

 private:
  QGroupBox* box_;
};

}  // namespace

// The frame is created under the Qt widget that hosts the parent; its children are re-anchored on
// each resize.
std::unique_ptr<tk::Peer> WSCform::makePeer() {
  return std::make_unique<tk::FormPeer>(
      this, new tk::HostFrame(this, tk::WidgetPeer::hostOf(getParent())));
}

// A group box that anchors its children like HostFrame does.
std::unique_ptr<tk::Peer> WSCtform::makePeer() {
  return std::make_unique<TitledPeer>(
      this, new tk::Anchoring<QGroupBox>(this, tk::WidgetPeer::hostOf(getParent())));
}

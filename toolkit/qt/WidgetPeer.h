// The Qt side of a widget: one Qt widget per WSCbase, following the owner's
// properties. The peer owns its Qt widget; the widget's Qt parent is the Qt
// side of the owner's parent (its child host), so widgets nest as in the model.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "toolkit/WSCbase.h"
#include "toolkit/private/Peer.h"

namespace tk {

class WidgetPeer : public Peer {
 public:
  WidgetPeer(WSCbase* owner, QWidget* widget);
  ~WidgetPeer() override;
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;

  WSCbase* owner() const { return owner_; }
  QWidget* widget() const { return widget_; }
  // Where the Qt sides of the children go (a scrolled form's content, ...).
  virtual QWidget* childHost() const { return widget_; }

  // Brings the Qt widget in line with every property the peer follows; called
  // once the peer exists, then for each property set.
  void applyAll() override;
  void apply(const std::string& name, const WSCvariant& value) override;

  // The child host of `parent`'s Qt side, or null (a top-level widget).
  static QWidget* hostOf(const WSCbase* parent);

 protected:
  // The properties apply() follows, for applyAll().
  virtual const char* const* followed() const;

 private:
  void applyGeometry();

  WSCbase* owner_;
  QPointer<QWidget> widget_;
};

}  // namespace tk

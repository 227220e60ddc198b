// The Qt sides of the push button, the toggle and the radio button.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/qt/Routed.h"

namespace tk {

// Label and font of any Qt button.
template <class W>
class ButtonPeer : public PeerOf<W> {
 public:
  using PeerOf<W>::PeerOf;
  void apply(const std::string& name, const WSCvariant& value) override {
    if (name == "labelString") {
      this->qt()->setText(QString::fromStdString(value.toText()));
    } else {
      PeerOf<W>::apply(name, value);
    }
  }

 protected:
  const char* const* followed() const override {
    static const char* const names[] = {"x",   "y",           "width",     "height", "font", "det",
                                        "vis", "labelString", "gradation", "status", nullptr};
    return names;
  }
};

// A push button whose face, with a gradation code other than 0, is painted
// here as a light-to-dark gradient under the button's label.
class PushButtonPeer : public ButtonPeer<QPushButton> {
 public:
  explicit PushButtonPeer(WSCvbtn* owner);
  void apply(const std::string& name, const WSCvariant& value) override;

 private:
  bool paintFace();

  long gradation_ = 0;
};

template <class W>
class TogglePeer : public ButtonPeer<W> {
 public:
  explicit TogglePeer(WSCvtoggle* owner) : ButtonPeer<W>(owner) {
    this->qt()->setAutoExclusive(false);  // the group rules are the model's
    this->routeTo(&W::clicked, [owner](bool checked) {
      const bool unique = owner->getProperty("unique").toLong() != 0;
      owner->setStatus(unique || checked ? 1 : 0, 1);
    });
  }
  void apply(const std::string& name, const WSCvariant& value) override {
    if (name == "status") {
      this->qt()->setChecked(value.toLong() != 0);
    } else {
      ButtonPeer<W>::apply(name, value);
    }
  }
};

}  // namespace tk

// The Qt sides of the push button, the toggle and the radio button. All three
// paint their label here: inside the label margins ("marginTop",
// "marginBottom", "marginLeft", "marginRight"), on one line or, with
// "autoLineFeeding" 1, wrapped onto as many lines as the width asks (at
// blanks where it can, else between any two characters).
#pragma once

#include <QCheckBox>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "toolkit/WSCvbtn.h"
#include "toolkit/WSCvtoggle.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/Routed.h"

class QPainter;

namespace tk {

// Draws `text` inside `box` in the painter's font and pen, aligned by `align`
// line by line and as a block; wraps to the box's width when `wrap`. Lines
// wider than the box run past it, centred as the alignment says.
void drawButtonLabel(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment align,
                     bool wrap);

// Presses the Qt button of `owner` (a push button, toggle, radio or arrow
// button) as the pointer would; nothing before its Qt side exists.
void clickButton(const WSCbase* owner);

// The label settings every button follows.
struct LabelSettings {
  QMargins margins;
  bool wrap = false;

  // Takes `name` when it is one of the label settings; false otherwise.
  bool take(const std::string& name, const WSCvariant& value);
};

// Label and font of any Qt button.
template <class W>
class ButtonPeer : public PeerOf<W> {
 public:
  using PeerOf<W>::PeerOf;
  void apply(const std::string& name, const WSCvariant& value) override {
    if (name == "labelString") {
      this->qt()->setText(toQString(value.toText()));
    } else if (label_.take(name, value)) {
      this->qt()->update();
    } else {
      PeerOf<W>::apply(name, value);
    }
  }

 protected:
  const char* const* followed() const override {
    static const std::vector<const char*> names = followedNames(
        WidgetPeer::followed(),
        {"labelString", "gradation", "status", "marginTop", "marginBottom", "marginLeft",
         "marginRight", "autoLineFeeding", "emboss", "twinBlink", "indicatorSize"});
    return names.data();
  }
  const LabelSettings& label() const { return label_; }

 private:
  LabelSettings label_;
};

// A push button. Its face is the style's embossed button, or with "emboss" 0
// a flat face; with a "gradation" code other than 0 it is a light-to-dark
// gradient. "twinBlink" 1 gives the face a second, inner frame line. A face
// painted here shows the keyboard focus as a frame in the highlight colour.
class PushButtonPeer : public ButtonPeer<QPushButton> {
 public:
  explicit PushButtonPeer(WSCvbtn* owner);
  void apply(const std::string& name, const WSCvariant& value) override;

 private:
  void paint();

  long gradation_ = 0;
  bool emboss_ = true;
  bool twin_ = false;
};

// A check toggle or a radio button: an indicator of "indicatorSize" pixels
// at the left margin, the label to its right.
class ToggleFace {
 public:
  // Paints `button` with the indicator `indicator` (the check box's or the
  // radio button's).
  void paint(QAbstractButton* button, QStyle::PrimitiveElement indicator,
             const LabelSettings& label) const;
  // Takes "indicatorSize"; false for any other name.
  bool take(const std::string& name, const WSCvariant& value);

 private:
  int indicatorSize_ = 14;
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
    this->routeEventIf(QEvent::Paint, [this](QEvent*) {
      face_.paint(this->qt(), kIndicator, this->label());
      return true;
    });
  }
  void apply(const std::string& name, const WSCvariant& value) override {
    if (name == "status") {
      this->qt()->setChecked(value.toLong() != 0);
    } else if (face_.take(name, value)) {
      this->qt()->update();
    } else {
      ButtonPeer<W>::apply(name, value);
    }
  }

 private:
  static constexpr QStyle::PrimitiveElement kIndicator = std::is_same_v<W, QRadioButton>
                                                             ? QStyle::PE_IndicatorRadioButton
                                                             : QStyle::PE_IndicatorCheckBox;
  ToggleFace face_;
};

}  // namespace tk

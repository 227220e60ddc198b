// The Qt side shared by the toolkit's windows and forms: a frame that lays
// its children out by their anchors when it is resized, the frame styles,
// the gradient faces, and the keyboard focus links. The toolkit's colour
// names are read in toolkit/qt/Convert.h.
#pragma once

#include <QColor>
#include <QFrame>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/WSCbase.h"

namespace tk {

// Applies the anchors of `parent`'s children for a parent of w x h pixels
// (see toolkit/WSCwindow.h); children without anchor flags stay.
void applyAnchors(WSCbase* parent, int w, int h);

// After property `name` of `parent` was applied: when it is the width or the
// height, the children follow the new size at once, not only on the next
// resize event, so the model's geometry is settled when the call returns.
void followSizeChange(WSCbase* parent, const std::string& name);

// A Qt widget whose children follow their anchors.
template <class Base>
class Anchoring : public Base {
 public:
  Anchoring(WSCbase* owner, QWidget* parent) : Base(parent), owner_(owner) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    applyAnchors(owner_, this->width(), this->height());
  }
  WSCbase* owner_;
};
using HostFrame = Anchoring<QFrame>;

// The names a peer follows: `base` (null-terminated) and `extra`, ending
// with a null entry. The texts must be literals.
std::vector<const char*> followedNames(const char* const* base,
                                       std::initializer_list<const char*> extra);

// "shadowType": -1 none, 0 out, 1 in, 2 etched out, 3 etched in, 4 border.
void setShadowType(QFrame* frame, long type);

// The colour gradient "gradation" (0 none, 1 top-left to bottom-right, 2
// top-right to bottom-left, 3 bottom-left to top-right, 4 bottom-right to
// top-left, 5 top to bottom, 6 bottom to top, 7 left to right, 8 right to
// left) as a style sheet background over the widget's button colour; "" for 0
// or an unknown value.
std::string gradationStyle(long gradation, const QColor& face);

// Makes Tab, Shift+Tab and the arrow keys follow the focus links of the
// toolkit's widgets ("tab", "backtab", "upward", "downward", "leftward",
// "rightward"). Installed once, by the first main window.
void installFocusLinks();

// The widget of the toolkit whose Qt side is `widget` (or holds it), searched
// among the main windows and their descendants; null when none.
WSCbase* ownerOf(const QWidget* widget);
// The widget named `name` in the tree of `root`; null when none.
WSCbase* findByName(WSCbase* root, const std::string& name);

// Which main window mainWindowWidget() answers: the first whose Qt window is
// made, or the first whose Qt window is on screen.
enum class MainWindowWanted { made, shown };
// The Qt window of the first main window as `wanted`; null when there is
// none. Every lookup of the main window's Qt window goes through it.
QWidget* mainWindowWidget(MainWindowWanted wanted = MainWindowWanted::made);

// Makes the top-level `window` belong to the main window (its transient
// parent), so that every window manager and Wayland compositor keeps it in
// front of the main window and minimises and restores it with it. Call it
// before each show: Qt makes a new native window after it destroyed one. A
// window shown before the main window has its native window stays on its own.
void belongToMainWindow(QWidget* window);

}  // namespace tk

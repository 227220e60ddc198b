/*
 * Lays out children from their anchor properties, maps the toolkit's frame and gradient numbers
 * onto Qt styles, and moves keyboard focus along named links. The anchor code reads and writes
 * only toolkit properties, so the Qt geometry follows through each child's peer. Focus links work
 * through one application-wide event filter. It maps a key press on a focus widget back to its
 * toolkit owner by searching the main windows' trees. It then looks up the link target by instance
 * name from that owner's root.
 */
#include "toolkit/qt/Frames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "toolkit/WSCwindow.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/WidgetPeer.h"

namespace tk {
namespace {

long prop(const WSCbase* w, const char* name) {
  return w->getProperty(name).toLong();
}

// Writes only when the value differs, so a child whose place is already right gets no setProperty
// call.
void setIfChanged(WSCbase* w, const char* name, long value) {
  if (prop(w, name) != value) w->setProperty(name, value);
}

}  // namespace

void followSizeChange(WSCbase* parent, const std::string& name) {
  if (name == "width" || name == "height")
    applyAnchors(parent, static_cast<int>(prop(parent, "width")),
                 static_cast<int>(prop(parent, "height")));
}

void applyAnchors(WSCbase* parent, int w, int h) {
  for (WSCbase* child : parent->getChildren()) {
    const bool top = prop(child, "anchorTopFlag") != 0;
    const bool bottom = prop(child, "anchorBottomFlag") != 0;
    const bool left = prop(child, "anchorLeftFlag") != 0;
    const bool right = prop(child, "anchorRightFlag") != 0;
    // Both sides anchored: for w=200, anchorLeft=10 and anchorRight=20, x becomes 10 and width
    // 170. A parent narrower than 30 gives width 0.
    if (left && right) {
      setIfChanged(child, "x", prop(child, "anchorLeft"));
      setIfChanged(child, "width",
                   std::max(0L, w - prop(child, "anchorLeft") - prop(child, "anchorRight")));
    } else if (right) {
      // Right only: the width is kept and the child slides. For w=200, anchorRight=20 and
      // width=50, x is 130, which can go negative.
      setIfChanged(child, "x", w - prop(child, "anchorRight") - prop(child, "width"));
    } else if (left) {
      setIfChanged(child, "x", prop(child, "anchorLeft"));
    }
    if (top && bottom) {
      setIfChanged(child, "y", prop(child, "anchorTop"));
      setIfChanged(child, "height",
                   std::max(0L, h - prop(child, "anchorTop") - prop(child, "anchorBottom")));
    } else if (bottom) {
      setIfChanged(child, "y", h - prop(child, "anchorBottom") - prop(child, "height"));
    } else if (top) {
      setIfChanged(child, "y", prop(child, "anchorTop"));
    }
  }
}

std::vector<const char*> followedNames(const char* const* base,
                                       std::initializer_list<const char*> extra) {
  std::vector<const char*> names;
  // `base` must end in a null entry; copying stops there.
  for (; *base; ++base)
    names.push_back(*base);
  names.insert(names.end(), extra.begin(), extra.end());
  // Terminator, so the result can be walked like `base`.
  names.push_back(nullptr);
  return names;
}

void setShadowType(QFrame* frame, long type) {
  switch (type) {
    case 0:
      frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
    case 1:
      frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case 2:
      frame->setFrameStyle(QFrame::Box | QFrame::Raised);
      break;
    case 3:
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      break;
    case 4:
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      break;
    // Any other value, -1 included.
    default:
      frame->setFrameStyle(QFrame::NoFrame);
      break;
  }
}

std::string gradationStyle(long gradation, const QColor& face) {
  // Start and end points of the gradient in the box's unit square.
  static const int points[9][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1},
                                   {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 1},
                                   {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}};
  // Row 0 is never read: 0 and out-of-range values give the empty string.
  if (gradation < 1 || gradation > 8) return {};
  // For example, gradation 5 gives {0,0,0,1}, a vertical run from y 0 to y 1, top to bottom.
  const int* p = points[gradation];
  // Starts 25% lighter than the face and ends 15% darker.
  const QColor light = face.lighter(125);
  const QColor dark = face.darker(115);
  char style[200];
  std::snprintf(style, sizeof style,
                "background: qlineargradient(x1:%d, y1:%d, x2:%d, y2:%d, stop:0 %s, stop:1 %s);",
                p[0], p[1], p[2], p[3], colourName(light).c_str(), colourName(dark).c_str());
  return style;
}

WSCbase* findByName(WSCbase* root, const std::string& name) {
  if (!root) return nullptr;
  // Preorder search: the root first, then each child's subtree. With duplicate names, the first
  // one found wins.
  if (name == root->getInstanceName()) return root;
  for (WSCbase* child : root->getChildren())
    if (WSCbase* found = findByName(child, name)) return found;
  return nullptr;
}

namespace {

WSCbase* ownerIn(WSCbase* root, const QWidget* widget) {
  // A node without a peer is not matched, but its children are still searched.
  if (root->peer() && root->peer()->widget() == widget) return root;
  for (WSCbase* child : root->getChildren())
    if (WSCbase* found = ownerIn(child, widget)) return found;
  return nullptr;
}

WSCbase* rootOf(WSCbase* w) {
  while (w->getParent())
    w = w->getParent();
  return w;
}

bool hasFocusLinks(const WSCbase* w) {
  for (const char* name : {"tab", "backtab", "upward", "downward", "leftward", "rightward"})
    if (w->getProperty(name).isSet()) return true;
  return false;
}

class FocusLinks : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Acts only for the window's focus widget, so a press passed on to a parent widget is not
    // handled a second time.
    if (!widget || widget != widget->window()->focusWidget()) return false;
    const char* link = nullptr;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Tab:
        link = "tab";
        break;
      case Qt::Key_Backtab:
        link = "backtab";
        break;
      case Qt::Key_Up:
        link = "upward";
        break;
      case Qt::Key_Down:
        link = "downward";
        break;
      case Qt::Key_Left:
        link = "leftward";
        break;
      case Qt::Key_Right:
        link = "rightward";
        break;
      default:
        return false;
    }
    WSCbase* owner = ownerOf(widget);
    // A control without any link returns false and keeps Qt's own Tab and arrow handling.
    if (!owner || !hasFocusLinks(owner)) return false;
    const std::string target = owner->getProperty(link).toText();
    // An empty or unknown target moves nothing, yet the key is still consumed below.
    WSCbase* next = target.empty() ? nullptr : findByName(rootOf(owner), target);
    if (next && next->peer() && next->peer()->widget()) {
      next->peer()->widget()->setFocus(Qt::TabFocusReason);
    }
    // On a control with focus links, a key without one leaves the focus be.
    return true;
  }
};

}  // namespace

WSCbase* ownerOf(const QWidget* widget) {
  // Climbs from `widget` through its parents, so a Qt child inside a peer's widget maps to the
  // nearest toolkit owner. Each level searches every main window's tree.
  for (; widget; widget = widget->parentWidget()) {
    for (WSCmainWindow* w : WSCmainWindow::instances())
      if (WSCbase* found = ownerIn(w, widget)) return found;
  }
  return nullptr;
}

QWidget* mainWindowWidget(MainWindowWanted wanted) {
  for (WSCmainWindow* w : WSCmainWindow::instances()) {
    QWidget* widget = w->peer() ? w->peer()->widget() : nullptr;
    // With `made`, the first main window with a widget wins; with `shown`, the first visible one
    // wins.
    if (widget && (wanted == MainWindowWanted::made || widget->isVisible())) return widget;
  }
  return nullptr;
}

void belongToMainWindow(QWidget* window) {
  QWidget* main = mainWindowWidget();
  QWindow* owner = main ? main->windowHandle() : nullptr;
  // Nothing to do when there is no main window handle or when `window` is the main window itself.
  if (!window || !owner || window == main) return;
  window->winId();  // makes the native window when there is none
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(owner);
}

void installFocusLinks() {
  static FocusLinks* links = nullptr;
  // The static pointer keeps it to one install. Called before the application exists, it returns,
  // and a later call can still install.
  if (links || !QCoreApplication::instance()) return;
  links = new FocusLinks;
  // Parented to the application, so it is deleted with it.
  links->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(links);
}

}  // namespace tk

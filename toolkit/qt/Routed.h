// The one route from Qt to the widget model: a Qt widget class whose events
// its peer may take over, and the peer base that ties Qt signals and events
// to the owner's triggers or to the peer's own handlers.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "toolkit/qt/WidgetPeer.h"

namespace tk {

template <class W>
class Routed : public W {
 public:
  using W::W;
  // Answers true when it handled the event; other events go to W.
  std::function<bool(QEvent*)> onEvent;

  // Each emission of `signal` of `sender` (this widget or a part of it, such
  // as a dialog's button) calls `handler` with the signal's arguments; the
  // route ends with this widget.
  template <class Sender, class Signal, class Handler>
  void routeTo(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, this, std::move(handler));
  }
  // Events of `type` go to `handler`, which answers whether it took them;
  // those it left go on as before.
  void routeEventIf(QEvent::Type type, std::function<bool(QEvent*)> handler) {
    auto previous = std::move(onEvent);
    onEvent = [type, handler = std::move(handler), previous](QEvent* e) {
      if (e->type() == type && handler(e)) return true;
      return previous && previous(e);
    };
  }

 protected:
  bool event(QEvent* e) override {
    if (onEvent && onEvent(e)) return true;
    return W::event(e);
  }
};

template <class W>
class PeerOf : public WidgetPeer {
 public:
  explicit PeerOf(WSCbase* owner) : WidgetPeer(owner, new Routed<W>(hostOf(owner->getParent()))) {}

  Routed<W>* qt() const { return static_cast<Routed<W>*>(widget()); }

 protected:
  // Each emission of `signal` runs the owner's procedures bound to `trigger`.
  template <class Signal>
  void route(Signal signal, long trigger) {
    WSCbase* owner = this->owner();
    routeTo(signal, [owner, trigger] { owner->runProcedures(trigger); });
  }
  // Each emission of `signal` calls `handler` with the signal's arguments.
  template <class Signal, class Handler>
  void routeTo(Signal signal, Handler handler) {
    routeTo(qt(), signal, std::move(handler));
  }
  // The same for a signal of `sender`, a part of the Qt widget (a dialog's
  // button, ...); the route ends with the widget.
  template <class Sender, class Signal, class Handler>
  void routeTo(Sender* sender, Signal signal, Handler handler) {
    qt()->routeTo(sender, signal, std::move(handler));
  }
  // Events of `type` go to `handler` instead of W.
  void routeEvent(QEvent::Type type, std::function<void(QEvent*)> handler) {
    routeEventIf(type, [handler = std::move(handler)](QEvent* e) {
      handler(e);
      return true;
    });
  }
  // Events of `type` go to `handler`, which answers whether it took them;
  // those it left go on as before.
  void routeEventIf(QEvent::Type type, std::function<bool(QEvent*)> handler) {
    qt()->routeEventIf(type, std::move(handler));
  }
};

}  // namespace tk

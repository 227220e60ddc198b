// The widget model of the toolkit: every widget has a parent, a name, named
// properties held as WSCvariant, and procedures bound to triggers.
//
// A widget is constructed with its parent and name, then initialize() applies
// the class defaults, then properties are set. Setting a property stores the
// value and lets the widget's Qt side follow it (label, geometry, visibility,
// sensitivity, ...); getProperty answers the stored value, or the class
// default, or an unset variant. Procedures run on the GUI thread, in the
// order they were bound, each with the widget as its argument.
//
// Widgets belong to the toolkit: the program never deletes one. A widget owns
// its children (made with new): deleting it deletes them first. The Qt side
// of each class lives in toolkit/qt/ and never shows in these headers; each
// header names its file.
//
// Qt side: toolkit/qt/WidgetPeer.cpp (tk::WidgetPeer, the base of every Qt
// side).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/WSCvariant.h"

class WSCbase;

// Triggers of procedures.
enum WSCtrigger : long {
  WSEV_INITIALIZE = 0,  // once, after the main window was built
  WSEV_ACTIVATE = 1,    // a button or arrow was pressed
  WSEV_VALUE_CH = 2,    // a toggle or radio reported its value
  WSEV_EXPOSE = 3,      // a drawing area must paint
};

using WSCprocedureFunc = void (*)(WSCbase* sender);

namespace tk {
class Peer;        // what the model asks of a widget's other side
class WidgetPeer;  // the Qt side of a widget, defined in toolkit/qt/
}  // namespace tk

class WSCbase {
 public:
  WSCbase(WSCbase* parent, const char* name);
  virtual ~WSCbase();
  WSCbase(const WSCbase&) = delete;
  WSCbase& operator=(const WSCbase&) = delete;

  // Applies the class defaults and creates the Qt side. Returns 1.
  virtual long initialize();

  long setProperty(const char* name, const WSCvariant& value);
  long setPropertyV(const char* name, const WSCvariant& value) { return setProperty(name, value); }
  WSCvariant getProperty(const char* name) const;

  // Binds `func` to `trigger`. The binding name and the function name label
  // the binding only.
  long addProcedureV(const char* bindingName, const char* funcName, WSCprocedureFunc func,
                     long trigger);
  // Runs the procedures bound to `trigger`, in binding order.
  void runProcedures(long trigger);
  bool hasProcedure(long trigger) const;

  void setVisible(bool on) { setProperty("vis", on ? 1L : 0L); }
  bool getVisible() const { return getProperty("vis").toLong() != 0; }
  void setSensitive(bool on) { setProperty("det", on ? 1L : 0L); }
  bool getSensitive() const { return getProperty("det").toLong() != 0; }

  WSCbase* getParent() const { return parent_; }
  const char* getInstanceName() const { return name_.c_str(); }
  const std::vector<WSCbase*>& getChildren() const { return children_; }

  // The Qt side; null before initialize(). For toolkit/qt/ only.
  tk::WidgetPeer* peer() const;

 protected:
  // Creates the Qt side of the class, a tk::WidgetPeer (or none); called by
  // initialize().
  virtual std::unique_ptr<tk::Peer> makePeer();
  // The class default of a property not set yet (unset when none).
  virtual WSCvariant defaultProperty(const std::string& name) const;
  // Called after a property was stored.
  virtual void propertyChanged(const std::string& name, const WSCvariant& value);

 private:
  struct Procedure {
    std::string bindingName;
    std::string funcName;
    WSCprocedureFunc func;
    long trigger;
  };
  WSCbase* parent_;
  std::string name_;
  std::vector<WSCbase*> children_;
  std::vector<std::pair<std::string, WSCvariant>> properties_;
  std::vector<Procedure> procedures_;
  std::unique_ptr<tk::Peer> peer_;
};

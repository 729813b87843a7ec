#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>

#include "ui/kit/node.h"
#include "ui/kit/template_names.h"

namespace orvan::ui {

// The C++ side of one template instance: made when the instance is made and destroyed with it
// (a child object of its root element). It wires the instance's elements and receives the named
// messages sent to "Canvas".
class Component : public QObject {
  Q_OBJECT
 public:
  explicit Component(const Node& root);

  const Node& Root() const { return root_; }
  // Shortcut for Root().Find(path).
  Node Find(std::string_view path) const { return root_.Find(path); }

  // Called once the instance is attached and placed: where a screen sets itself up.
  virtual void Open() {}

  // Answers the named message `message`; a component may answer several.
  void Receive(const std::string& message, std::function<void(const std::string&)> receiver);
  // Runs the receiver of `message`, if any; true when there was one.
  bool Deliver(const std::string& message, const std::string& argument);

  // The root of `component`'s instance, or no element without a component.
  static Node RootOf(const Component* component) { return component != nullptr ? component->Root() : Node(); }

  // The component on `root`, if it is of type T.
  template <typename T>
  static T* On(const Node& root) {
    return root ? root.Item()->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  }

 private:
  Node root_;
  std::map<std::string, std::function<void(const std::string&)>> receivers_;
};

}  // namespace orvan::ui

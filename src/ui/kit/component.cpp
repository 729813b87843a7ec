/*
 * Ties a component to its root element as a QObject child and keeps one receiver per message name,
 * so a later Receive for the same name replaces the earlier one.
 */
#include "ui/kit/component.h"

#include <utility>

namespace orvan::ui {

Component::Component(const Node& root) : QObject(root.Item()), root_(root) {}

void Component::Receive(const std::string& message, std::function<void(const std::string&)> receiver) {
  receivers_[message] = std::move(receiver);
}

bool Component::Deliver(const std::string& message, const std::string& argument) {
  auto it = receivers_.find(message);
  if (it == receivers_.end()) return false;
  auto receiver = it->second;  // a receiver may replace itself while it runs
  receiver(argument);
  return true;
}

}  // namespace orvan::ui

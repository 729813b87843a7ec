#pragma once

#include <string>
#include <vector>

#include "ui/kit/node.h"

namespace orvan::ui {

// What a component relies on an element to be: found, pressed, read, typed into, slid or toggled.
enum class ElementKind { kElement, kButton, kText, kInput, kSlider, kToggle };

struct ElementName {
  std::string path;  // below the instance; empty for the instance itself
  ElementKind kind = ElementKind::kElement;
};

// Every name a component looks up in its template, kept in one list beside the component: the
// element paths below the instance, the row templates of its root (Component properties) and the
// templates its rows are made from by path. The UI tests open every registered template and check
// each name, so a misspelt or missing one fails there rather than only logging at run time.
struct TemplateNames {
  std::vector<ElementName> elements = {};
  std::vector<std::string> rowTemplates = {};
  std::vector<std::string> rowPaths = {};
};

// The names of `names` that `instance` lacks or has as an element of another kind, one line each
// ("list/back: not a button"); empty when the template has them all. Row paths are templates of
// their own and are checked as such.
std::vector<std::string> MissingNames(const Node& instance, const TemplateNames& names);

}  // namespace orvan::ui

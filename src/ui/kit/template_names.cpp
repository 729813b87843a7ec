/*
 * Checks a template instance against the names a component relies on, looking up each element,
 * testing its kind and then testing the row templates. Problems are collected rather than stopping
 * at the first.
 */
#include "ui/kit/template_names.h"

namespace orvan::ui {

namespace {

// Needs both the property and its change signal, so an element with only a `checked` value does
// not pass.
bool IsToggle(const Node& element) {
  return element.Item()->metaObject()->indexOfProperty("checked") >= 0 &&
         element.Item()->metaObject()->indexOfSignal("checkedChanged()") >= 0;
}

// Why `element` is not of `kind`, or nothing when it is.
const char* KindProblem(const Node& element, ElementKind kind) {
  switch (kind) {
    case ElementKind::kElement:
      return nullptr;
    case ElementKind::kButton:
      return element.IsClickable() ? nullptr : "not a button";
    case ElementKind::kText:
      return element.TextElement() ? nullptr : "shows no text";
    case ElementKind::kInput:
      // Tests the text element, so a holder whose first text element is an input passes too.
      return element.TextElement().IsTextInput() ? nullptr : "not an input";
    case ElementKind::kSlider:
      return element.IsSlider() ? nullptr : "not a slider";
    case ElementKind::kToggle:
      return IsToggle(element) ? nullptr : "not a toggle";
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> MissingNames(const Node& instance, const TemplateNames& names) {
  std::vector<std::string> problems;
  if (!instance) return {"the template made no instance"};
  for (const ElementName& name : names.elements) {
    // TryFind keeps a miss out of the log and the stage's problem count; it is reported in the
    // result instead.
    Node element = name.path.empty() ? instance : instance.TryFind(name.path);
    if (!element) {
      problems.push_back(name.path + ": missing");
    } else if (const char* problem = KindProblem(element, name.kind)) {
      problems.push_back((name.path.empty() ? std::string("(root)") : name.path) + ": " + problem);
    }
  }
  for (const std::string& row : names.rowTemplates) {
    if (!instance.HasRowTemplate(row.c_str())) problems.push_back(row + ": no such row template");
  }
  return problems;
}

}  // namespace orvan::ui

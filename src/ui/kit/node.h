#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/color.h"

namespace orvan::ui {

// One element of a scene or a template instance: the handle screens and dialogs work with.
// Every operation on a missing element does nothing, so a screen reads as its behaviour; a lookup
// that misses, a row template that is missing and a signal that is not there are reported on the
// log, naming the path, and counted as template problems of the stage (the UI tests fail on them).
class Node {
 public:
  Node() = default;
  explicit Node(QQuickItem* item) : item_(item) {}

  QQuickItem* Item() const { return item_.data(); }
  explicit operator bool() const { return !item_.isNull(); }
  bool operator==(const Node& other) const { return Item() == other.Item(); }
  std::string Name() const;
  void SetName(std::string_view name) const;

  // The element at a slash-separated path of objectNames below this one ("Holder/Message/Text").
  // Each name is looked up among the descendants of the element before it, nearest first, so
  // unnamed layout wrappers in a template do not count. A step "name#N" takes the N-th element of
  // that name among the siblings of the nearest one, a bare "#N" the N-th child whatever its name,
  // both counted from 1 in layout order, hidden ones included ("listBox/tempItem#2/more").
  Node Find(std::string_view path) const;
  // Find without the report of a miss, for lookups that may fail.
  Node TryFind(std::string_view path) const;
  // This element's step in a path: its name, with "#N" when it is a row or shares its name with a
  // sibling, so the path leads back to it.
  std::string PathStep() const;
  Node Parent() const;
  std::vector<Node> Children() const;

  // The text element of this element: itself if it is one, else the first one beneath it.
  Node TextElement() const;
  void SetText(std::string_view text) const;
  std::string Text() const;
  void SetText(std::string_view path, std::string_view text) const { Find(path).SetText(text); }
  void SetTextColor(const QColor& color) const;

  // Tints the element's picture (its `tint`, else its `color`).
  void SetTint(const QColor& color) const;
  void SetTint(const Color& color) const;
  QColor Tint() const;

  // Pictures: an element that can show one of several pictures names the one it shows in its
  // `picture` property. Shows the picture of `picture` (another element), or none when it is absent.
  void ShowPictureOf(const Node& picture) const;

  void SetActive(bool active) const;
  bool IsActive() const;
  void SetHeight(double height) const;
  double Height() const;

  // Wiring. A handler lives as long as the element does.
  void OnClick(std::function<void()> handler) const;
  void OnTextChanged(std::function<void(const std::string&)> handler) const;
  void OnValueChanged(std::function<void(double)> handler) const;
  void OnToggled(std::function<void(bool)> handler) const;

  // Sliders and toggles.
  void SetRange(double from, double to) const;
  void SetMaximum(double to) const;
  void SetValue(double value) const;
  double Value() const;
  double Maximum() const;
  void SetChecked(bool checked) const;
  bool IsChecked() const;

  // Makes a row from the row template `rowName` (a Component property of this element) as the
  // last child of `parent`, named after it (NameAsRow).
  Node MakeRow(const char* rowName, const Node& parent) const;
  // Names a row of a list after the template it was made from; a path to it carries its number
  // among its siblings ("listBox/tempItem#2").
  void NameAsRow(std::string_view templateName) const;
  // Whether this element has the row template `rowName`.
  bool HasRowTemplate(const char* rowName) const;
  // Destroys every child element; they leave the layout at once.
  void RemoveAllChildren() const;
  // Detaches the element so it leaves the layout at once, then destroys it.
  void Destroy() const;

  bool IsClickable() const;
  bool IsTextInput() const;
  bool IsSlider() const;
  bool IsTextElement() const;

 private:
  QPointer<QQuickItem> item_;
};

QColor ToQColor(const Color& color);
QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

}  // namespace orvan::ui

#pragma once

#include <QPointF>
#include <string>
#include <vector>

#include "ui/kit/node.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

// Plays the player on a stage: presses elements by path with real mouse events, types into
// inputs, moves sliders and reads what is shown. The UI tests and the script runner use it.
class UiDriver {
 public:
  struct Result {
    bool ok = true;
    std::string why;
    static Result Fail(std::string reason) { return {false, std::move(reason)}; }
  };
  struct ShownText {
    std::string path;
    std::string text;
  };
  // What took the press of a tap, as it stood at the press.
  struct Tapped {
    // Its layer's index in Layers(), or -1 when nothing took the press.
    int layer = -1;
    // Its path below that layer ("" for the layer's own ground), and the layer's template path.
    std::string element;
    std::string layerTemplate;
  };

  explicit UiDriver(Stage& stage) : stage_(stage) {}

  // The element at `path` in the topmost overlay or template instance on "Canvas" that has it,
  // else in the scene itself; a row of a list out of view that the path reaches is made.
  Node Lookup(const std::string& path) const;

  // A press and release of the mouse on the middle of the element, scrolled into view first. It
  // fails when the element is missing, hidden, or when something else takes the press.
  Result Click(const std::string& path);
  // Whether a press on the element at `path` would reach it now, found without pressing: it is
  // there, shown, a button, in the window and not covered (nothing above it takes the press first).
  Result ReadyToClick(const std::string& path);
  // Whether the element at `path` is an input that is shown.
  Result ReadyToType(const std::string& path) const;
  // Replaces the text of the input at `path`, as a player selecting all and typing would.
  Result Type(const std::string& path, const std::string& text);
  // Moves the slider at `path` to `value` (the slider keeps it within its range).
  Result Slide(const std::string& path, double value);
  // A press and release of the mouse at `at` in the window, wherever it lands, as a player's tap.
  Tapped TapAt(QPointF at);

  // Every visible, non-empty text under the topmost overlay or dialog (toasts aside), or else the
  // scene; the rows of its lists out of view are made first, so every row is read.
  std::vector<ShownText> Texts() const;
  // The texts of the toasts on "Canvas", oldest first.
  std::vector<std::string> Toasts() const;
  // The template paths of the instances on "Canvas" other than toasts, bottom first.
  std::vector<std::string> Dialogs() const;
  // The template paths of the overlays above the scene (advertisements), bottom first.
  std::vector<std::string> Overlays() const;
  // The topmost overlay, else the topmost instance other than a toast, else the scene.
  Node Topmost() const;
  // What lies on the window, bottom first: the scene, the template instances on "Canvas" (toasts
  // included), then the overlays.
  std::vector<Node> Layers() const;

  // Lets queued actions, deferred deletions and layout run, as the event loop would between two
  // touches of the player.
  void Settle();
  // Lays out `node`, what lies in it and the elements it lies in at once, innermost first, as the
  // window's next frame would: a list's sizes read afterwards are those of its rows as they are now.
  void LayOut(const Node& node) const;
  // Writes what the window shows to `file` (PNG); false if it could not be written.
  bool Shot(const std::string& file);

  // Runs `hours` hourly steps of the game clock on the current game state at once, as the clock
  // loop would over as many seconds, then lets the UI take in what they queued.
  void StepHours(int hours);

 private:
  // Where a press on an element goes: the element, its window, and its middle in the window.
  struct Target {
    QQuickItem* item = nullptr;
    QQuickWindow* window = nullptr;
    QPointF at;
  };
  // The element at `path` scrolled into view and laid out, ready for a press; fails as Click does.
  Result Aim(const std::string& path, Target& target);
  void ScrollIntoView(QQuickItem* item);
  Stage& stage_;
};

inline constexpr char kToastTemplate[] = "dialog/alert/TipsDialog";

}  // namespace orvan::ui

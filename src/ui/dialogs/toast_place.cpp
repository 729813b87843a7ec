#include "ui/dialogs/toast_place.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

constexpr char kToastTemplate[] = "dialog/alert/TipsDialog";
// The middle of a one-line toast that starts just below the canvas's top edge.
constexpr double kAboveDialogsY = 72;
// The paper between two toasts stacked in one band.
constexpr double kStackGap = 12;
// Above and between the toasts stacked in a room of bounded height.
constexpr double kRoomGap = 5;

bool IsToast(const Node& instance) { return Stage::TemplateOf(instance) == kToastTemplate; }

std::optional<double> Property(const Node& element, const char* name) {
  const QVariant value = element ? element.Item()->property(name) : QVariant();
  if (!value.isValid()) return std::nullopt;
  return value.toDouble();
}

std::optional<double> BandOf(const Node& element) { return Property(element, "toastCentreY"); }

// The screen or dialog on top, which decides where a toast shown now stands; none over the scene.
Node TopInstance(const Stage& stage) {
  const std::vector<Node> instances = stage.Instances();
  for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
    if (!IsToast(*it)) return *it;
  }
  return Node();
}

// The band's middle for a toast shown now: the topmost open screen or dialog decides; a scene that
// names no band leaves the toast where it stands.
std::optional<double> BandCentre(const Stage& stage) {
  if (const Node top = TopInstance(stage)) return BandOf(top).value_or(kAboveDialogsY);
  return BandOf(stage.Canvas());
}

double BoxHeight(const Node& toast) {
  const Node box = toast.TryFind("Box");
  return box ? box.Height() : 0;
}

struct Span {
  double top;
  double bottom;
};

std::vector<Span> OtherToasts(const Stage& stage, const Node& toast) {
  std::vector<Span> spans;
  for (const Node& instance : stage.Instances()) {
    if (!IsToast(instance) || instance == toast) continue;
    const double centre = instance.Item()->property("centreY").toDouble();
    const double half = BoxHeight(instance) / 2;
    spans.push_back({centre - half, centre + half});
  }
  return spans;
}

// The first middle at or below `centre` where a toast `height` tall meets none of `others`.
double FreeCentre(double centre, double height, std::vector<Span> others) {
  std::sort(others.begin(), others.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
  for (const Span& other : others) {
    const bool overlaps =
        centre - height / 2 < other.bottom + kStackGap && centre + height / 2 > other.top - kStackGap;
    if (overlaps) centre = other.bottom + kStackGap + height / 2;
  }
  return centre;
}

// A screen's band holds one toast of the usual height above its heading. When more show at once,
// they all stand one under another from the top of the room, slimmer, so that two reach no lower
// than the room's end (the sheet's heading); only a third and more go on below it.
void StackInRoom(const std::vector<Node>& toasts) {
  double top = kRoomGap;
  for (const Node& toast : toasts) {
    toast.Item()->setProperty("compact", true);
    const double height = BoxHeight(toast);
    toast.Item()->setProperty("centreY", top + height / 2);
    top += height + kRoomGap;
  }
}

std::vector<Node> Toasts(const Stage& stage) {
  std::vector<Node> toasts;
  for (const Node& instance : stage.Instances()) {
    if (IsToast(instance)) toasts.push_back(instance);
  }
  return toasts;
}

}  // namespace

void PlaceToast(const Node& toast) {
  if (!toast) return;
  const Stage& stage = Stage::Current();
  const std::vector<Span> others = OtherToasts(stage, toast);
  if (!others.empty() && Property(TopInstance(stage), "toastRoomBottom")) {
    StackInRoom(Toasts(stage));
    return;
  }
  const double band = BandCentre(stage).value_or(toast.Item()->property("centreY").toDouble());
  const double centre = FreeCentre(band, BoxHeight(toast), others);
  toast.Item()->setProperty("centreY", centre);
}

}  // namespace orvan::ui

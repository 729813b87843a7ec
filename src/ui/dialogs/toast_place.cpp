/*
 * Sets a toast's centreY to a fixed position at the top while a dialog is open, else to the
 * scene's toastCentreY; with no canvas or no such property the toast keeps the position it has.
 */
#include "ui/dialogs/toast_place.h"

#include <algorithm>

#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

constexpr char kToastTemplate[] = "dialog/alert/TipsDialog";
// The middle of a one-line toast that starts just below the canvas's top edge.
constexpr double kAboveDialogsY = 72;

bool DialogOpen(const Stage& stage) {
  const std::vector<Node> instances = stage.Instances();
  // Toasts are stage instances too and must not count as dialogs.
  return std::any_of(instances.begin(), instances.end(),
                     [](const Node& instance) { return Stage::TemplateOf(instance) != kToastTemplate; });
}

}  // namespace

void PlaceToast(const Node& toast) {
  if (!toast) return;
  Stage& stage = Stage::Current();
  if (DialogOpen(stage)) {
    toast.Item()->setProperty("centreY", kAboveDialogsY);
    return;
  }
  const QVariant band = stage.Canvas() ? stage.Canvas().Item()->property("toastCentreY") : QVariant();
  if (band.isValid()) toast.Item()->setProperty("centreY", band);
}

}  // namespace orvan::ui

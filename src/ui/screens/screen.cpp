/*
 * Wires the back button before the screen's own set-up runs, and through a virtual call, so that
 * an override of Back() takes effect.
 */
#include "ui/screens/screen.h"

#include <utility>

#include "ui/dialogs/alert.h"
#include "ui/kit/current_city.h"

namespace orvan::ui {

Screen::Screen(const Node& root, std::string backPath) : Component(root), backPath_(std::move(backPath)) {}

void Screen::Open() {
  Find(backPath_).OnClick([this] { Back(); });
  Opened();
}

void Screen::Close() { Alert::Dismiss(Root()); }

CityHandle Screen::City() { return CurrentCity(); }

}  // namespace orvan::ui

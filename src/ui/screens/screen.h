#pragma once

#include <string>

#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/kit/component.h"
#include "ui/kit/template_names.h"

namespace orvan::ui {

// A management screen: a full-screen panel on "Canvas" above the home screen, closed by its back
// button. A screen sets itself up in Opened(); one whose back does more than close (giving back
// what it holds) overrides Back() and closes at its end.
class Screen : public Component {
  Q_OBJECT
 public:
  static constexpr char kBackPath[] = "back";

  explicit Screen(const Node& root, std::string backPath = kBackPath);
  void Open() final;

  // The back button as an entry of the screen's list of names.
  static ElementName BackName(std::string backPath = kBackPath) {
    return {std::move(backPath), ElementKind::kButton};
  }

 protected:
  virtual void Opened() {}
  virtual void Back() { Close(); }
  // Takes the screen away (Alert::Dismiss), returning to what lies beneath.
  void Close();
  // The city the screens work on, read under the game-state lock.
  static CityHandle City();

 private:
  std::string backPath_;
};

}  // namespace orvan::ui

#pragma once

// What the tests of the build, general and defence screens share: a new game at the phone-sized
// window, its capital, and the rows of a list pressed by their place.

#include <memory>
#include <string>

#include "model/build_model.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {

class CityScreenTest : public UiHarness {
 protected:
  static constexpr char kQuestion[] = "dialog/alert/DoubleDialog";
  static constexpr char kMessage[] = "dialog/alert/SimpleDIalog";
  static constexpr char kPickList[] = "dialog/alert/SelectDialog";
  static constexpr char kSlider[] = "dialog/alert/SliderDialog";
  static constexpr char kVideo[] = "ads/RewardVideo";
  static constexpr char kConfirm[] = "Holder/SubmitBox/success";
  static constexpr char kCancel[] = "Holder/SubmitBox/cancel";

  CityScreenTest() {
    stage_.Window().resize(450, 800);
    Drain();
  }

  // The home screen of a new game, the first-visit hint closed; the title scene has preloaded a
  // rewarded video.
  void HomeOfANewGame() {
    StartNewGame("大汉");
    ASSERT_TRUE(Press(kConfirm));
  }
  CityModel& Capital() const { return *State()->CurrentCity(); }
  void SetGold(std::int64_t gold) const {
    GameStateLock lock;
    worlds::City(*State(), Capital()).Gold(gold);
  }

  // The path of the `place`-th row (from 1) of the list `box` of the topmost screen, named so
  // that it can be pressed by path.
  std::string Row(const std::string& box, std::size_t place) {
    const std::vector<Node> rows = At(box).Children();
    if (place == 0 || place > rows.size()) return box + "/no-row-" + std::to_string(place);
    const std::string name = "row" + std::to_string(place);
    rows[place - 1].SetName(name);
    return box + "/" + name;
  }
  std::size_t RowCount(const std::string& box) const { return At(box).Children().size(); }
  std::string Topmost() const {
    const auto dialogs = Dialogs();
    return dialogs.empty() ? std::string() : dialogs.back();
  }
  std::string Title() const { return TextAt("list/Text"); }
  std::string Question() const { return TextAt("Holder/Message/Text"); }
  // The entries of the topmost pick list, in order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const Node& entry : At("list/Scroll View/Viewport/Content").Children())
      entries.push_back(entry.Text());
    return entries;
  }
  std::vector<std::string> Overlays() const { return driver_.Overlays(); }
  // A video shown by an offer, watched to its end (`watched`) or closed before it.
  ::testing::AssertionResult WatchVideo(bool watched) {
    if (Overlays() != std::vector<std::string>{kVideo})
      return ::testing::AssertionFailure() << "no video shown";
    if (!watched) Advance(1.0);
    return Press("close");
  }
  std::string PhoneShot(const std::string& name) { return Shot("phone/" + name); }
};

}  // namespace orvan::ui

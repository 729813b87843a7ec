#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/soldier_model.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {

// A new game on the home scene at the phone-sized window, its first-visit hint answered, with the
// means to set the world up the way a case needs it and to press one row or tile of a list.
class MapScreensTest : public UiHarness {
 protected:
  static constexpr char kMenuContent[] = "list/Scroll View/Viewport/Content";

  MapScreensTest() {
    stage_.Window().resize(450, 800);
    Drain();
    StartNewGame("大汉");
    EXPECT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
  }

  int CapitalId() const { return State()->selectId; }
  CityModel& CityAt(int id) const { return State()->cityList.at(static_cast<std::size_t>(id)); }
  // A city of a computer country, and that country's id.
  int ComputerCityId() const {
    for (auto& city : State()->cityList) {
      if (city.IsComputers()) return city.id;
    }
    return -1;
  }
  int OwnerlessCityId() const {
    for (auto& city : State()->cityList) {
      if (!city.IsOwned()) return city.id;
    }
    return -1;
  }
  void GiveToPlayer(int cityId) const {
    GameStateLock lock;
    CityModel& city = CityAt(cityId);
    city.ChangeOwner(kPlayerCountryId);
    city.color2 = State()->FindCountry(kPlayerCountryId)->color2;
  }

  // An expedition of the player's under way with one stack of `soldiers`.
  worlds::Expedition March(int from, int to, int hours, std::int64_t soldiers = 100) const {
    AttrModel attr;
    attr.startCity = from;
    attr.endCity = to;
    attr.time = hours;
    attr.countryId = kPlayerCountryId;
    worlds::Expedition(attr).Stack(worlds::Stack("一级步兵", 1, soldiers));
    GameStateLock lock;
    return worlds::Expedition(*State(), State()->SendExpedition(std::move(attr)).serial);
  }

  // The children of the container at `path` on the topmost screen.
  std::vector<Node> RowsAt(const std::string& path) const { return At(path).Children(); }
  // Presses `button` of the `index`th child of the container at `box` ("" for the child itself).
  ::testing::AssertionResult PressRow(const std::string& box, std::size_t index,
                                      const std::string& button = "") {
    const std::vector<Node> rows = RowsAt(box);
    if (index >= rows.size()) return ::testing::AssertionFailure() << "no row " << index << " in " << box;
    const Node row = rows[index];
    const std::string name = row.Name();
    row.SetName("probe");
    ::testing::AssertionResult pressed = Press(box + "/probe" + (button.empty() ? "" : "/" + button));
    row.SetName(name);
    return pressed;
  }
  void PressBackKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    QCoreApplication::sendEvent(&stage_.Window(), &release);
    Drain();
  }
  // A picture at the phone size, screenshots/phone/NAME.png.
  std::string PhoneShot(const std::string& name) { return Shot("phone/" + name); }
  // The entries of the pick list on top.
  std::vector<std::string> MenuEntries() const {
    std::vector<std::string> entries;
    for (const Node& entry : RowsAt(kMenuContent)) entries.push_back(entry.Text());
    return entries;
  }
  ::testing::AssertionResult Choose(const std::string& entry) {
    return Press(std::string(kMenuContent) + "/" + entry);
  }
};

}  // namespace orvan::ui

#pragma once

#include <string>

#include "actions/session_actions.h"
#include "model/records_fwd.h"
#include "ui/kit/component.h"

namespace orvan::ui {

// The home scene, where the game is played: the current city, the date, gold and food, the event
// log and the clock's start/pause, refreshed every half second while the scene is up; the
// background music, the settings and the gold bag.
class HomeScript : public Component {
  Q_OBJECT
 public:
  static constexpr double kRefreshSeconds = 0.5;
  static constexpr char kHintTitle[] = "一句话攻略";
  static constexpr const char* kHintText = actions::kFirstVisitHintText;
  static constexpr char kGoldOfferText[] = "确认通过观看广告获取铜钱?";

  using Component::Component;
  void Open() override;
  static TemplateNames Names();

  // Rebuilds the event log from the game state; the argument is not used.
  void ShowMessage(const std::string& argument);
  // One turn of the refresh loop: the city's name now, the other values half a second later.
  void Reload();

 private:
  void ShowCityName();
  void ShowValues();
  // The first goals' panel: the next unmet goal, hidden once all are met or closed (a toast says
  // when the last one is met).
  void ShowGoals();
  // The clock waits while the first-visit hint is open; it starts when the hint is confirmed.
  void ShowHintThenStart(const std::string& hint);
  void StartOrPause();
  void PlayMusic(bool playing);
  // The gold bag: a rewarded video for the city shown when the player confirms.
  void OfferGold();
  // The war room's button, and its red mark: the hostile armies under way, shown while any are.
  void WireWarRoom();
  void ShowHostileArmies();

  bool goalsShown_ = false;
};

}  // namespace orvan::ui

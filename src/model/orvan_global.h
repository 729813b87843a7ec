#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_date.h"
#include "model/held_picks.h"
#include "model/history_point.h"
#include "model/records_fwd.h"
#include "model/scout_report.h"

namespace orvan {

// The game-state singleton: every country, city and expedition, the event log and the clock.
// Held by shared pointer, so a clock loop can keep the state it works on alive (engine/game_clock.h).
// Actions queued to the UI thread hold it weakly (weak_from_this), so a game dropped meanwhile is
// never touched.
// A yes-or-no that a later build added to the save: written only once it is set, so a game that
// never set it is saved as it always was and older builds never meet it.
struct AddedFlag {
  bool set = false;
};

class OrvanGlobal : public std::enable_shared_from_this<OrvanGlobal> {
 public:
  // Every country by its id, which is how the rules name a country; the map keeps the order in which
  // they were founded.
  OrderedMap<int, CountryModel> countryMap;
  // Every city by value, its id being its place: the world always has its 100 cities once a game is
  // made or loaded, and the list changes only then, so a city is named by its id.
  std::vector<CityModel> cityList;
  // Run token of the clock: -1 while stopped. Written by the UI thread and read afresh by the loop.
  std::atomic<int> threadId{-1};
  // The clock was stopped by the home screen's button, or for news the player chose to stop for, and
  // not started again (not saved: a loaded game runs). The home screen reopened on another city
  // keeps the pause.
  bool pausedByPlayer = false;
  // Every expedition under way by value, in the order they set out. The list grows and shrinks
  // every hour: an expedition is named by its serial, and no reference to an entry is kept across a
  // change of the list.
  std::vector<AttrModel> attrList;
  std::vector<std::string> messageList;
  // Entries the log has received since this state was made (not saved): a step reports how many it
  // added, although the log keeps only the newest.
  std::uint64_t messagesAdded = 0;
  GameDate timeDate;
  bool isPlaying = true;
  bool isOne = false;
  std::string time = "1989/1/1 00:00:00";
  int selectId = 0;
  int difficulty = 0;
  // Picks of expeditions being assembled (model/held_picks.h); not saved as such: a save counts
  // them in their origin cities.
  HeldPicksList heldPicks;
  // The course of the war: a point on the first of every month, thinned to one a year beyond the
  // last two years (engine/war_history.h), oldest first.
  std::vector<HistoryPoint> history;
  // The player closed the home screen's first goals (actions/first_goals.h).
  AddedFlag goalsClosed;
  // The latest scouting report of each city scouted, at most one per city (actions/scout_actions.h).
  ScoutReports scoutReports;

  static constexpr std::size_t kMaxMessages = 50;
  static constexpr int kStoppedToken = -1;

  // The current singleton, made with the defaults on first use (that is not a new game).
  static StatePtr GetInstance();
  // Makes `state` the singleton (a load, or a fresh game). A clock loop still running on the old
  // state sees its token gone and ends.
  static void SetInstance(StatePtr state);
  // Drops the singleton (the end of the game); the next GetInstance makes a fresh one.
  static void DropInstance();

  // The cities the country `id` holds, in the order of the map. The pointers hold while the lock is
  // held and the world is not made again.
  std::vector<CityModel*> GetCityForCountry(int id);
  std::vector<const CityModel*> GetCityForCountry(int id) const;
  // The player's expeditions, in the order they set out; good while the list does not change.
  std::vector<const AttrModel*> GetMyAttrList() const;
  // An expedition sets out: it is numbered and joins the list. The entry returned is good until the
  // list next changes.
  AttrModel& SendExpedition(AttrModel expedition);
  // The expedition under way with that serial, or nullptr once it has arrived.
  AttrModel* FindExpedition(std::uint64_t serial);
  const AttrModel* FindExpedition(std::uint64_t serial) const;
  // Numbers every expedition afresh (serials are not saved: a save read is numbered so).
  void NumberExpeditions();
  // The country of that id, or nullptr when the game has none.
  CountryModel* FindCountry(int id) { return countryMap.Find(id); }
  const CountryModel* FindCountry(int id) const { return countryMap.Find(id); }
  CityModel& City(int id) { return cityList.at(static_cast<std::size_t>(id)); }
  const CityModel& City(int id) const { return cityList.at(static_cast<std::size_t>(id)); }
  // The city the home screen and every management screen work on (index `selectId`), or nullptr
  // when `selectId` names no city. The caller holds the game-state lock.
  CityModel* CurrentCity();
  const CityModel* CurrentCity() const;

  // Makes `id` the current city and reopens the home screen.
  void ChangeSelectId(int id);

  // A new world for the player's country `name`; `difficulty` is set by the caller.
  void StartNewGame(const std::string& name);
  // Stops the clock and empties countries, cities, expeditions and the log.
  void ClearWorld();

  // The clock (engine/game_clock.h; StartGame and GameThread run the hourly step of src/step) and
  // the event log. StartGame needs a state held by shared pointer.
  void StartGame();
  void StopGame();
  bool ClockRuns() const { return threadId != kStoppedToken; }
  void GameThread(int id);
  void AddMessage(const std::string& text);

 private:
  std::uint64_t lastExpeditionSerial_ = 0;
};

}  // namespace orvan

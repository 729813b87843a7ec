#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/defense_model.h"
#include "model/plot_list.h"
#include "model/records_fwd.h"
#include "model/training_queue.h"
#include "model/workshop_queue.h"

namespace orvan {

namespace save_fields {
struct CityIdentityFields;
}

// A city: its plots, generals, soldier stacks, defences, warehouse, production queues and gold.
struct CityModel {
  int id = 0;
  Color color2{0, 0, 0, 0};
  PlotList buildList;
  GeneralList generalList;
  SoldierMap soldierMap;
  std::vector<DefenseModel> defensesList;
  TrainingQueue soldierBuildList;
  PropMap warehouse;
  WorkshopQueue propBuildList;
  std::int64_t golds = 0;
  std::int64_t foods = 0;
  int level = 1;
  bool isUp = false;
  std::int64_t time = 0;
  std::vector<std::string> aiBuildList;

  static constexpr int kStartingPlots = 3;
  static constexpr std::size_t kWallIndex = 0;
  static constexpr std::size_t kTrapIndex = 1;

  CityModel() = default;
  // A city as the world is made: three empty plots, a wall and traps at level 1.
  CityModel(int cityId, std::string cityName, int owner);

  const std::string& Name() const { return name_; }
  // The id of the country that holds the city; none when 0 or less.
  int Ascription() const { return ascription_; }
  bool IsOwned() const { return ascription_ > 0; }
  bool IsPlayers() const { return ascription_ == kPlayerCountryId; }
  bool IsComputers() const { return IsOwned() && !IsPlayers(); }

  void SetColor(float r, float g, float b, float a) { color2 = {r, g, b, a}; }

  // A capital is known by "主城" in its name. Whether the name says so is worked out when the name
  // is given (a new world, a city changing hands, a rename, a load), not saved and not searched
  // for every hour.
  void Rename(std::string newName);
  // The city passes to the country `countryId` (to nobody when 0 or less); its name and everything
  // in it stay.
  void ChangeOwner(int countryId) { ascription_ = countryId; }
  // For the save reader, which writes the name itself: works the mark out again.
  void NameChanged();
  bool HasCapitalName() const { return capitalName_; }
  // Sends the garrison and the generals away; nothing else.
  void CleanCity();
  // The food is the warehouse item "粮食"; `foods` itself stays 0.
  std::int64_t GetFoods() const;
  std::int64_t GetSoldierMapCount() const;
  // Whether the garrison counts more than `limit` soldiers. No stack holds fewer than none, so the
  // count stops as soon as it is past the limit.
  bool HasMoreSoldiersThan(std::int64_t limit) const;
  // The highest level among the city's workshops ("工部"), finished or not; 0 for none. It decides
  // what the workshop makes, for the player and the computer alike.
  int WorkshopLevel() const { return buildList.WorkshopLevel(); }

  // Gold and construction.
  bool ReduceGolds(std::int64_t price);
  void Up();
  void UpSuccess();
  // Returns the soldiers that starved (0 when the city ate or has none).
  std::int64_t SoldierFoods(OrvanGlobal& state);

  // Soldiers and goods entering and leaving the city. A stack joins the stack of its name (only
  // its count is added) or, when the city has none, becomes the city's stack of that name whole,
  // with its level, kind and time.
  void AddSoldier(SoldierModel soldier);
  // `count` soldiers join the stack of that name, or become a new stack of that level.
  void AddSoldiers(const std::string& stackName, int stackLevel, std::int64_t count);
  // The same for the stack of a new training order's name (not yet queued): a new stack is the
  // order's copy, name, level and kind, with `count` soldiers.
  void AddSoldiersLike(const SoldierModel& newOrder, std::int64_t count);
  void AddProp(const std::string& propName, std::int64_t count);
  bool ReduceProp(const std::string& propName, std::int64_t count);
  // The same for the food, found every hour by what its key says rather than by its name.
  void AddFood(std::int64_t count);
  bool ReduceFood(std::int64_t count);

  // The training queue: an order is numbered as it joins (and again when a save is read, since
  // numbers are not saved) and found by that number while it waits; nullptr once it has left.
  std::uint64_t QueueSoldiers(SoldierModel order);
  SoldierModel* FindTrainingOrder(std::uint64_t orderSerial);
  bool DropTrainingOrder(std::uint64_t orderSerial);
  void NumberTrainingOrders();

  // Room made ahead in what an ordinary hour adds to (the workshop queue, the warehouse's new
  // goods), so that the hours of a loaded or new city allocate nothing: a computer's workshop
  // keeps at most eight orders.
  void MakeRoomForTheHours();
  static constexpr std::size_t kWorkshopOrdersRoom = 8;

  // The computer's build plan and its free city upgrade.
  void SetAi();
  void UpForAi();

 private:
  PropModel* FoodEntry();
  const PropModel* FoodEntry() const;
  // The place of the food in the warehouse, size() when there is none.
  std::size_t FoodPlace() const;

  // The save reads and writes the two in their place among the city's fields.
  friend struct save_fields::CityIdentityFields;

  std::string name_;
  int ascription_ = 0;
  bool capitalName_ = false;
  // Where the food was last found: every hour adds to it and every garrison eats it. Mutable for
  // FoodPlace alone, which checks it before it trusts it, so it can never name the wrong entry.
  mutable std::size_t foodPlace_ = 0;
};

}  // namespace orvan

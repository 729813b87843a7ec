#pragma once

#include <cstdint>
#include <vector>

#include "model/records_fwd.h"
#include "ports/ports.h"

namespace orvan {

// The engine: holds no state and carries the hourly passes, the battle and the computer players.
// Its members are defined in the folder of their subsystem: the new game and the economy in
// engine/, expeditions and battles in war/, computer players in ai/, and the hourly pass that runs
// them in their order in step/. Each folder is a library that links only those below it, so a
// member may call only the members of its own folder and of the folders below.
class TUtils {
 public:
  static TUtils& GetInstance();

  // New game (engine/new_game.cpp).
  void CreateNewGame(OrvanGlobal& state);

  // The hourly pass over every owned city: its economy, then a computer city's decisions (step/).
  void RunCity(OrvanGlobal& state);
  // The same, telling in `news` what the player is told of at once: the soldiers that starved and
  // the player's work that finished.
  void RunCity(OrvanGlobal& state, HourNews& news);
  // One city's timers and income, in the order of the hour: training, workshop, construction,
  // defences.
  void RunCityTimers(const OrvanGlobal& state, CityModel& city);
  // A player's city's hour: its timers, watched for the work that finished, and the daily meal.
  void RunPlayersCity(OrvanGlobal& state, CityModel& city, HourNews& news);

  // Economy and construction, training and workshop (engine/).
  void RunCityBuild(const OrvanGlobal& state, CityModel& city);
  void RunCityDef(CityModel& city);
  void RunCitySoldier(const OrvanGlobal& state, CityModel& city);
  void RunBuildProp(const OrvanGlobal& state, CityModel& city);

  // Expeditions and battles (war/). RunAttr returns how many of this hour's battles the player took
  // part in; their reports are queued to the UI thread already.
  int RunAttr(OrvanGlobal& state);
  bool Attr(OrvanGlobal& state, AttrModel& attr);
  bool AttrObj(const GeneralList& startGeneralList, const GeneralList& endGeneralList,
               SoldierMap& startSoldierMap, SoldierMap& endSoldierMap);
  void AttrSoldier(std::vector<SoldierModel*>& startList, std::vector<SoldierModel*>& endList,
                   double startBuff, double endBuff);
  std::int64_t ExBattle(double startPolitics, double endPolitics, SoldierModel& startSoldier,
                        SoldierModel& endSoldier);
  static double GetValue(double pDamage, double pNum, double restraint);
  static double GetAllOutput(double attr, double def);
  static int KillNum(double allOutput, double hp);

  // Computer players (ai/).
  void RunAI(OrvanGlobal& state, CityModel& city);
  void RunAIBuild(const OrvanGlobal& state, CityModel& city);
  void RunAIProp(CityModel& city);
  void RunAISoldier(CityModel& city);
  void RunAiGeneral(CityModel& city);
  void RunAiAttr(OrvanGlobal& state, CityModel& city);
  void AIAttr(OrvanGlobal& state, CityModel& city, int endId, bool isEmpty);

 private:
  TUtils() = default;
};

}  // namespace orvan

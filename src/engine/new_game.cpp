// A new world: 100 cities, eight computer countries with a capital each, and the player's capital.

#include <memory>
#include <string>
#include <vector>

#include "engine/t_utils.h"
#include "engine/war_history.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/country_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "model/text_utils.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

constexpr int kComputerCountries = 8;

// A capital is the country's name followed by "城", with "国城" shortened to "主城".
std::string CapitalName(const std::string& countryName) {
  // The suffix goes on first so that the replacement can match across the join: "自检国" becomes
  // "自检国城" and then "自检主城", while a name without "国" at its end, such as "自检", just becomes "自检城".
  return ReplaceAll(countryName + "城", "国城", "主城");
}

void GiveGarrison(CityModel& city, int minCount, int maxCount) {
  static const std::string kKinds[] = {"步兵", "弓兵", "骑兵"};
  const std::string& kind = kKinds[XUtils::GetRandomNumInt(0, 2)];
  SoldierModel soldier("一级" + kind, 1);
  soldier.count = XUtils::GetRandomNumInt(minCount, maxCount);
  const std::string stackName = soldier.Name();
  city.soldierMap.Set(stackName, std::move(soldier));
}

CityModel& DrawOwnerlessCity(OrvanGlobal& state) {
  for (;;) {
    CityModel& city = state.City(XUtils::GetRandomNumInt(0, kCityCount - 1));
    if (city.Ascription() == kNobody) return city;
  }
}

void TakeColor(CityModel& city, const CountryModel& country) {
  const Color color = XUtils::GetColor(country.color2);
  city.SetColor(color[0], color[1], color[2], color[3]);
}

void SetColor(CountryModel& country, const Color& color) {
  country.SetColor(color[0], color[1], color[2], color[3]);
}

}  // namespace

TUtils& TUtils::GetInstance() {
  static TUtils instance;
  return instance;
}

void TUtils::CreateNewGame(OrvanGlobal& state) {
  state.cityList.reserve(kCityCount);
  for (int id = 0; state.cityList.size() < kCityCount; ++id) {
    CityModel& city = state.cityList.emplace_back(id, "空城", kNobody);
    GiveGarrison(city, 20, 100);
    city.SetAi();
  }
  while (state.countryMap.size() < kComputerCountries) {
    const int id = XUtils::GetRandomNumInt(100000, 999999);
    CountryModel drawn(id, XUtils::GetCountryName());
    SetColor(drawn, Common::COUNTRYSCOLOR().at(state.countryMap.size()));
    // A drawn id already taken is not added again; its capital still goes to that id, named and
    // coloured as the country drawn, and the country of that id does not list it.
    const bool added = state.countryMap.TryAdd(id, drawn);
    CityModel& capital = DrawOwnerlessCity(state);
    capital.CleanCity();
    capital.Rename(CapitalName(drawn.name));
    capital.ChangeOwner(id);
    TakeColor(capital, drawn);
    capital.SetAi();
    GiveGarrison(capital, 200, 500);
    if (added) state.countryMap.Find(id)->cityIds.push_back(capital.id);
  }
}

void OrvanGlobal::StartNewGame(const std::string& name) {
  // A state that already holds a world (a save loaded at the title screen) starts afresh; only
  // the player's choices survive: difficulty, music and the one-time hint.
  if (!cityList.empty() || !countryMap.empty()) ClearWorld();
  timeDate = GameDate::Of(700, 1, 1);
  time = timeDate.ToClockText();
  TUtils::GetInstance().CreateNewGame(*this);

  CountryModel player(kPlayerCountryId, name);
  SetColor(player, Common::COUNTRYSCOLOR().at(Common::kPlayerColorIndex));
  countryMap.Set(kPlayerCountryId, std::move(player));
  CountryModel& country = *countryMap.Find(kPlayerCountryId);

  CityModel& capital = DrawOwnerlessCity(*this);
  capital.CleanCity();
  capital.Rename(CapitalName(name));
  capital.ChangeOwner(kPlayerCountryId);
  country.cityIds.push_back(capital.id);
  selectId = capital.id;
  TakeColor(capital, country);
  capital.golds = 1000;
  war_history::Record(*this);
}

void OrvanGlobal::ClearWorld() {
  threadId = kStoppedToken;
  countryMap.clear();
  cityList.clear();
  attrList.clear();
  messageList.clear();
  history.clear();
  scoutReports.clear();
  selectId = 0;
}

void CityModel::SetAi() {
  bool hasMine = false;
  bool hasFarm = false;
  bool hasWorks = false;
  for (const BuildModel& plot : buildList) {
    hasMine = hasMine || plot.Name() == "金矿";
    hasFarm = hasFarm || plot.Name() == "农田";
    hasWorks = hasWorks || plot.Name() == "工部";
  }
  if (!hasMine) aiBuildList.emplace_back("金矿");
  if (!hasFarm) aiBuildList.emplace_back("农田");
  if (!hasWorks) aiBuildList.emplace_back("工部");
  const std::vector<std::string>& pool = Common::aiBuildPool();
  const int last = static_cast<int>(pool.size()) - 1;
  while (aiBuildList.size() < 8) aiBuildList.push_back(pool[XUtils::GetRandomNumInt(0, last)]);
}

}  // namespace orvan

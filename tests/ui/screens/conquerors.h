#pragma once

#include <memory>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"
#include "world_builder.h"

namespace orvan::ui {

// A computer army that takes the player's current city, left bare, in the next hour: the fall of
// a country that holds only that city.
inline void SendConquerorsToTheCapital(OrvanGlobal& state) {
  GameStateLock lock;
  CityModel& capital = *state.CurrentCity();
  capital.soldierMap.clear();
  capital.generalList.clear();
  AttrModel attr;
  for (auto& city : state.cityList) {
    if (city.IsComputers()) {
      attr.countryId = city.Ascription();
      attr.startCity = city.id;
      break;
    }
  }
  attr.endCity = capital.id;
  attr.time = 1;
  worlds::Expedition(attr).Stack(worlds::Stack("一级步兵", 1, 1000));
  state.SendExpedition(std::move(attr));
}

}  // namespace orvan::ui

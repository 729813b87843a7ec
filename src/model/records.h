#pragma once

// Every record of the game state, for code that works on the whole graph.
#include "model/attr_model.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/defense_model.h"
#include "model/general_model.h"
#include "model/history_point.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/scout_report.h"
#include "model/soldier_model.h"

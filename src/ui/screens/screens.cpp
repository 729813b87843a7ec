/*
 * Holds the table of the game's templates and registers from it what the stage has to make by
 * itself. Each entry joins a template's path to the names its component looks up, and the scenes
 * add a factory. The table serves two readers: checks of the templates use the paths and names,
 * while the registration walks the same entries and takes those with a factory. The effects are
 * registered apart from this, because they must be known before a template that imports them
 * loads.
 */
#include "ui/screens/screens.h"

#include "ui/dialogs/alert_dialogs.h"
#include "ui/dialogs/attr_log_dialog.h"
#include "ui/dialogs/setting_alerts.h"
#include "ui/screens/alert_dialog.h"
#include "ui/screens/back_key.h"
#include "ui/screens/build_script.h"
#include "ui/screens/city_script.h"
#include "ui/screens/defense_script.h"
#include "ui/screens/end_script.h"
#include "ui/screens/general_script.h"
#include "ui/screens/goals_script.h"
#include "ui/screens/home_script.h"
#include "ui/screens/journey_script.h"
#include "ui/screens/main_script.h"
#include "ui/screens/map_script.h"
#include "ui/screens/ranking_script.h"
#include "ui/screens/scout_report_dialog.h"
#include "ui/screens/soldier_alert.h"
#include "ui/screens/soldier_script.h"
#include "ui/screens/transport_script.h"
#include "ui/screens/trend_script.h"
#include "ui/screens/war_room_script.h"
#include "ui/screens/warehouse_alert.h"
#include "ui/screens/warehouse_script.h"
#include "ui/screens/welcome_script.h"

// The types of "import Orvan.Effects", as its QML module declares them.
void qml_register_types_Orvan_Effects();

namespace orvan::ui {

namespace {

// Wraps a constructor as a factory. T has to be constructible from the root node alone, which is
// why a dialog that also needs a city or a view cannot be registered this way and is made by its
// opener instead. The factory returns a bare new object and keeps no pointer to it.
template <typename T>
Stage::Factory Make() {
  return [](const Node& root) { return new T(root); };
}

}  // namespace

void RegisterEffects() {
  // The initialiser of a function-local static runs once, so calling this function again registers
  // nothing a second time.
  static const bool registered = [] {
    qml_register_types_Orvan_Effects();
    return true;
  }();
  (void)registered;
}

// The table is built on the first call, when every Names() function in it runs, and later calls
// return the same vector. Building it then, rather than as a global, keeps it independent of the
// order in which other files' globals are initialised. A template whose rows are templates of
// their own needs a separate entry for the row, as the soldier and warehouse dialogs have.
const std::vector<RegisteredTemplate>& RegisteredTemplates() {
  static const std::vector<RegisteredTemplate> templates = {
      {"scenes/Welcome", {}, Make<WelcomeScript>()},
      {"scenes/Main", MainScript::Names(), Make<MainScript>()},
      {"scenes/Home", HomeScript::Names(), Make<HomeScript>()},
      {"dialog/alert/TipsDialog", Alert::ToastNames(), {}},
      {"dialog/alert/SimpleDIalog", MessageAlert::Names(false), {}},
      {"dialog/alert/DoubleDialog", MessageAlert::Names(true), {}},
      {"dialog/alert/SelectDialog", SelectAlert::Names(false), {}},
      {"dialog/alert/SelectDialogBack", SelectAlert::Names(true), {}},
      {"dialog/Alert/SelectItem", SelectAlert::EntryNames(), {}},
      {"dialog/alert/SliderDialog", SliderAlert::Names(), {}},
      {"dialog/alert/InputDialog", InputAlert::Names(), {}},
      {"dialog/alert/InputNumberDialog", InputAlert::Names(), {}},
      {"dialog/alert/NewGameDialog", NewGameAlert::Names(), {}},
      {"dialog/setting/settingDialog", SettingAlert::Names(), {}},
      {"dialog/setting/HelpDialog", HelpAlert::Names(), {}},
      {"dialog/setting/WebTextDialog", WebTextAlert::Names(), {}},
      {"dialog/journey/attrLog", AttrLogDialog::Names(), {}},
      {JourneyScript::kTemplate, JourneyScript::Names(), {}},
      {SelectCityDialog::kTemplate, SelectCityDialog::Names(), {}},
      {TransportScript::kTemplate, TransportScript::Names(), {}},
      {SoldierScript::kTemplate, SoldierScript::Names(), {}},
      {SoldierAlert::kCreateTemplate, SoldierCreateAlert::Names(), {}},
      {SoldierAlert::kCreateItemTemplate, SoldierCreateAlert::ItemNames(), {}},
      {WarehouseScript::kTemplate, WarehouseScript::Names(), {}},
      {WarehouseAlert::kQueueTemplate, WarehouseQueueAlert::Names(), {}},
      {WarehouseAlert::kQueueItemTemplate, WarehouseQueueAlert::ItemNames(), {}},
      {WarehouseAlert::kProductsTemplate, WarehouseProductsAlert::Names(), {}},
      {WarehouseAlert::kProductItemTemplate, WarehouseProductsAlert::ItemNames(), {}},
      {"dialog/city/cityDialog", CityScript::Names(), {}},
      {"dialog/map/mapDialog", MapScript::Names(), {}},
      {"dialog/map/AttrListDialog", AttrListScript::Names(), {}},
      {AttrListScript::kRowTemplatePath, AttrListScript::RowNames(), {}},
      {"dialog/ranking/rankingDialog", RankingScript::Names(), {}},
      {PoliticsScript::kTemplatePath, PoliticsScript::Names(), {}},
      {TrendScript::kTemplatePath, TrendScript::Names(), {}},
      {BuildScript::kTemplate, BuildScript::Names(), {}},
      {AlertDialog::kBuildTemplate, BuildAlert::Names(), {}},
      {GeneralScript::kTemplate, GeneralScript::Names(), {}},
      {DefenseScript::kTemplate, DefenseScript::Names(), {}},
      // The first goals and the end of a lost game.
      {GoalsScript::kTemplatePath, GoalsScript::Names(), {}},
      {"scenes/End", EndScript::Names(), Make<EndScript>()},
      {WarRoomScript::kTemplate, WarRoomScript::Names(), {}},
      {WarRoomScript::kRowTemplatePath, WarRoomScript::RowNames(), {}},
      // Scouting a city from the map.
      {ScoutReportDialog::kTemplate, ScoutReportDialog::Names(), {}},
  };
  return templates;
}

void RegisterScreens(Stage& stage) {
  for (const RegisteredTemplate& entry : RegisteredTemplates()) {
    // Four entries pass this test: the Welcome, Main, Home and End scenes. The others leave the
    // factory empty with `{}`, and registering them too would give the stage an empty function to
    // call.
    if (entry.factory) stage.RegisterComponent(entry.path, entry.factory);
  }
  BackKey::Install(stage);
}

}  // namespace orvan::ui

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/expedition_setup.h"
#include "model/city_handle.h"
#include "ui/kit/component.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The expedition setup: soldiers, goods and generals picked out of the current city, the gold to
// carry, a target among the city's neighbours (or the one the map preset), and the send. What is
// picked is held by the screen's draft; back gives it to the city again, and so does the draft
// when the screen goes without back (the home scene reloaded under it).
class JourneyScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/journey/journeyDialog";

  explicit JourneyScript(const Node& root);
  ~JourneyScript() override;
  static TemplateNames Names();

  // Presets the target, as the map does.
  void ChangeCity(const CityHandle& city);
  // The neighbour choice; `callback` gets the chosen city's id and the label its button showed.
  void SelectLocation(std::function<void(int cityId, const std::string& label)> callback);

  void ShowSoldierList();
  void ShowPropList();
  void ShowGeneralList();

 protected:
  void Opened() override;
  void Back() override;

 private:
  // The picked stacks or goods, each with its removal behind a question; the list shown anew after.
  using RemovePick = actions::Outcome (actions::ExpeditionDraft::*)(std::string);
  void ShowPicks(const char* box, const char* rowTemplate, std::vector<actions::PickRow> picks,
                 const char* removeQuestion, RemovePick remove, void (JourneyScript::*reshow)());
  void ShowTarget();
  void ShowGold();
  void AddSoldier();
  void AddAllSoldier();
  void AddProp();
  void AddGeneral();
  void AddAllGeneral();
  void AddCost();
  void Go();

  std::unique_ptr<actions::ExpeditionDraft> draft_;
};

// The neighbour choice of the expedition setup: one button for each of the four neighbours of a
// city that the map has, labelled with the city and its owner; "Box/back" leaves without a choice.
class SelectCityDialog : public Component {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/journey/SelectCityDialog";
  using Choice = std::function<void(int cityId, const std::string& label)>;

  SelectCityDialog(const Node& root, int cityId, Choice callback);
  static TemplateNames Names();
  void Open() override;

 private:
  int cityId_;
  Choice callback_;
};

}  // namespace orvan::ui

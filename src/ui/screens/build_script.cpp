/*
 * Shows the plots of one city with its level-up offer and turns clicks on them into commands.
 * Texts are copied from the records into Plots under the state lock and drawn after it is
 * released; the click handlers keep a plot index and go back to the city by it. An empty plot
 * opens the building dialog, a built one opens a menu whose chosen text selects speed-up, upgrade
 * or removal. Those choices pass through a dry run and a confirmation before a command is applied
 * or a video is started.
 */
#include "ui/screens/build_script.h"

#include <QPointer>
#include <string>
#include <vector>

#include "actions/build_actions.h"
#include "actions/quote_text.h"
#include "ads/ad_utils.h"
#include "model/build_model.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/alert_dialog.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

void ScenesUtils::ShowBuild() { ShowScreen<BuildScript>(BuildScript::kTemplate); }

// A snapshot in plain values, so drawing needs neither the lock nor the records. Each row keeps
// its index in `buildList`, which is what the commands take as the plot.
struct BuildScript::Plots {
  struct Row {
    std::size_t plot;
    bool empty;
    std::string name;
    std::string level;
  };
  std::string levelUpTime;
  std::vector<Row> rows;

  // The caller holds the lock.
  static Plots Of(const CityModel& city) {
    Plots plots{actions::CityLevelUpTimeText(city), {}};
    for (std::size_t i = 0; i < city.buildList.size(); ++i) {
      const BuildModel& plot = city.buildList[i];
      const bool empty = plot.IsEmptyPlot();
      // An empty plot gets no level text, as its row template is drawn without filling in any
      // texts.
      plots.rows.push_back({i, empty, plot.Name(), empty ? std::string() : actions::PlotLevelText(plot)});
    }
    return plots;
  }
};

// The screen's records in one locked read, then drawn without the lock.
void BuildScript::Opened() {
  city_ = City();
  // Without a city no handler is wired, so the methods below that dereference `city_` are not
  // reached from this screen's buttons.
  if (!city_) return;
  actions::CityLevelUpOffer offer;
  std::string cityLevel;
  Plots plots;
  {
    GameStateLock lock;
    offer = actions::CityLevelUpOfferFor(*city_);
    cityLevel = actions::CityLevelText(*city_);
    plots = Plots::Of(*city_);
  }
  Find("upLevel/Text").SetText(offer.label);
  Find("upLevelPrice").SetText(actions::QuoteText(offer.quote));
  Find("upLevel").OnClick([this] { OfferCityLevelUp(); });
  DrawPlots(city_, plots);
  Find("cityLevel").SetText(cityLevel);
}

void BuildScript::ShowList(const CityHandle& city) {
  if (!city) return;
  Plots plots;
  {
    GameStateLock lock;
    plots = Plots::Of(*city);
  }
  DrawPlots(city, plots);
}

void BuildScript::DrawPlots(const CityHandle& city, const Plots& plots) {
  // An empty text means there is no time to show and leaves the element as it stands; it does not
  // clear an earlier time.
  if (!plots.levelUpTime.empty()) Find("time").SetText(plots.levelUpTime);
  // A city gains a plot with each level: only the plots in view are made when the list is drawn.
  QPointer<BuildScript> self(this);
  ShowRowsOfKinds(
      Find("listBox"), plots.rows,
      [root = Root()](const Plots::Row& shown) {
        return RowSource::RowTemplate(root, shown.empty ? "emptyItem" : "tempItem");
      },
      [self, city](const Node& row, const Plots::Row& shown) {
        // The index is copied for the handlers, since they run long after `shown`, a reference to
        // the row's data, was passed in.
        const std::size_t plot = shown.plot;
        if (shown.empty) {
          row.OnClick([self, city, plot] {
            // The dialog may outlive this screen. The callback therefore carries its own city
            // handle and rebuilds the rows only if the screen still exists.
            AlertDialog::ShowBuildAlert(city, plot, [self, city] {
              if (self) self->ShowList(city);
            });
          });
          return;
        }
        row.SetText("name", shown.name);
        row.SetText("level", shown.level);
        row.OnClick([self, plot] {
          if (self) self->OpenBuildingMenu(plot);
        });
      });
}

void BuildScript::OpenBuildingMenu(std::size_t plot) {
  // The menu is made from the record at the moment of the click, so it can offer something other
  // than the row's older level text suggests.
  actions::PlotMenu menu = actions::BuildingMenu(*city_, plot);
  if (menu.options.empty()) return;
  QPointer<BuildScript> self(this);
  Alert::ShowSelectListDialog(std::move(menu.options), menu.title, [self, plot](const std::string& option) {
    if (self) self->ChooseFromMenu(plot, option);
  });
}

void BuildScript::ChooseFromMenu(std::size_t plot, const std::string& option) {
  // Options are told apart by their text, so the menu and these constants must stay identical. A
  // text that matches none of the three does nothing.
  if (option == actions::kSpeedUpOption) {
    // The halving command serves here only for its dry run, which supplies the question or the
    // refusal. Confirming starts the video and does not apply the command at this point.
    AskForVideo(city_.World(), actions::HalvePlotTime{city_.Id(), plot},
                [city = city_, plot] { AdUtils::GetAd().GoBuildUp(city, plot); });
  } else if (option == actions::kUpgradeOption) {
    AskUpgrade(plot);
  } else if (option == actions::kRemoveOption) {
    AskRemove(plot);
  }
}

void BuildScript::AskUpgrade(std::size_t plot) {
  // The row keeps its old level until the next rebuild.
  AskCommand(city_.World(), actions::Upgrade{city_.Id(), plot});
}

void BuildScript::AskRemove(std::size_t plot) {
  QPointer<BuildScript> self(this);
  AskCommand(city_.World(), actions::Remove{city_.Id(), plot},
             [self, city = city_](const actions::Outcome& removed) {
               // The toast comes before the test of `self`, so the player learns the outcome even
               // if the screen was closed while the question was open.
               ToastOutcome(removed);
               if (removed.done && self) self->ShowList(city);
             });
}

void BuildScript::OfferCityLevelUp() {
  // The offer is worked out again at the click, because the one drawn in Opened may have changed
  // from a level-up to a speed-up since then, for instance after a raise confirmed on this same
  // screen.
  if (actions::CityLevelUpOfferFor(*city_).speedUp) {
    AskForVideo(city_.World(), actions::HalveCityLevelUp{city_.Id()},
                [city = city_] { AdUtils::GetAd().GoCityUp(city); });
    return;
  }
  // The button's label and the level stay as they are until the screen opens again.
  QPointer<BuildScript> self(this);
  AskCommand(city_.World(), actions::RaiseCity{city_.Id()},
             [self, city = city_](const actions::Outcome& raised) {
               ToastOutcome(raised);
               const std::string time = actions::CityLevelUpTimeText(*city);
               // This updates the remaining time alone; the plot rows are not rebuilt.
               if (self && !time.empty()) self->Find("time").SetText(time);
             });
}

TemplateNames BuildScript::Names() {
  return {.elements = {BackName(),
                       {"listBox", ElementKind::kElement},
                       {"cityLevel", ElementKind::kText},
                       {"time", ElementKind::kText},
                       {"upLevel", ElementKind::kButton},
                       {"upLevel/Text", ElementKind::kText},
                       {"upLevelPrice", ElementKind::kText}},
          .rowTemplates = {"tempItem", "emptyItem"}};
}

}  // namespace orvan::ui

#pragma once

// The one body of each player command, run either as a dry run or as the application; not part of
// the actions' interface (callers go through QuoteCommand and ApplyCommand, which take the lock).

#include <optional>
#include <string>
#include <utility>

#include "actions/command.h"
#include "actions/map_side_checks.h"
#include "actions/outcome.h"
#include "model/records_fwd.h"

namespace orvan::actions::detail {

// Which way a body runs. A body checks what it checks, works out its price and hours, and then asks
// StopsBeforeChange with the quote the confirmation shows: a dry run keeps it there and the body
// returns at once, before anything is changed or drawn; the application goes on to charge exactly
// those numbers.
class Step {
 public:
  static Step DryRun() { return Step(true); }
  static Step Application() { return Step(false); }

  bool StopsBeforeChange(Quote quote) {
    if (!dryRun_) return false;
    quote_ = std::move(quote);
    return true;
  }
  bool StopsBeforeChange() { return StopsBeforeChange(Quote{}); }
  std::optional<Quote>& quote() { return quote_; }

 private:
  explicit Step(bool dryRun) : dryRun_(dryRun) {}

  bool dryRun_;
  std::optional<Quote> quote_;
};

// The city a command names, or nullptr for an id the world lacks ("没有这座城池").
CityModel* CommandCity(OrvanGlobal& state, int id);
// The player's city a command names, or nullptr with its refusal: an id the world lacks, or a city
// of another country (the screens open on the player's cities, but one may fall while they are open).
struct CommandCityOrRefusal {
  CityModel* city = nullptr;
  Outcome refusal;
};
CommandCityOrRefusal PlayersCommandCity(OrvanGlobal& state, int id);
using map_side::kNoSuchCity;

// The questions the menus of a plot and of the orders ask before their advertisement is shown.
Quote PlotAdvertisementQuote();
Quote TrainingAdvertisementQuote();
Quote ProductionAdvertisementQuote();

Outcome Run(Step& step, OrvanGlobal& state, const Build& command);
Outcome Run(Step& step, OrvanGlobal& state, const Upgrade& command);
Outcome Run(Step& step, OrvanGlobal& state, const Remove& command);
Outcome Run(Step& step, OrvanGlobal& state, const RaiseCity& command);
Outcome Run(Step& step, OrvanGlobal& state, const RenameCity& command);
Outcome Run(Step& step, OrvanGlobal& state, const SwitchCity& command);
Outcome Run(Step& step, OrvanGlobal& state, const UpgradeDefence& command);
Outcome Run(Step& step, OrvanGlobal& state, const FillDefence& command);
Outcome Run(Step& step, OrvanGlobal& state, const Recall& command);
Outcome Run(Step& step, OrvanGlobal& state, const CloseFirstGoals& command);
Outcome Run(Step& step, OrvanGlobal& state, const Recruit& command);
Outcome Run(Step& step, OrvanGlobal& state, const HalveCityLevelUp& command);
Outcome Run(Step& step, OrvanGlobal& state, const HalvePlotTime& command);
Outcome Run(Step& step, OrvanGlobal& state, const HalveTrainingTime& command);
Outcome Run(Step& step, OrvanGlobal& state, const HalveProductionTime& command);
Outcome Run(Step& step, OrvanGlobal& state, const GrantGoldBag& command);
Outcome Run(Step& step, OrvanGlobal& state, const RecruitRewardGeneral& command);
Outcome Run(Step& step, OrvanGlobal& state, const Scout& command);
Outcome Run(Step& step, OrvanGlobal& state, const Dismiss& command);
Outcome Run(Step& step, OrvanGlobal& state, const Train& command);
Outcome Run(Step& step, OrvanGlobal& state, const SpeedUpTraining& command);
Outcome Run(Step& step, OrvanGlobal& state, const CancelTraining& command);
Outcome Run(Step& step, OrvanGlobal& state, const Discard& command);
Outcome Run(Step& step, OrvanGlobal& state, const Produce& command);
Outcome Run(Step& step, OrvanGlobal& state, const SpeedUpProduction& command);
Outcome Run(Step& step, OrvanGlobal& state, const CancelProduction& command);
// The game as a whole; a new game replaces the world on screen rather than change it.
Outcome Run(Step& step, OrvanGlobal& onScreen, const StartNewGame& command);
Outcome Run(Step& step, OrvanGlobal& state, const OpenHome& command);
Outcome Run(Step& step, OrvanGlobal& state, const StartOrPause& command);
Outcome Run(Step& step, OrvanGlobal& state, const HoldClock& command);
Outcome Run(Step& step, OrvanGlobal& state, const ReleaseClock& command);
Outcome Run(Step& step, OrvanGlobal& state, const SetMusic& command);

// The expedition setup and the transport screen.
Outcome Run(Step& step, OrvanGlobal& state, const PickSoldiers& command);
Outcome Run(Step& step, OrvanGlobal& state, const PickAllSoldiers& command);
Outcome Run(Step& step, OrvanGlobal& state, const PickGoods& command);
Outcome Run(Step& step, OrvanGlobal& state, const PickGeneral& command);
Outcome Run(Step& step, OrvanGlobal& state, const PickAllGenerals& command);
Outcome Run(Step& step, OrvanGlobal& state, const UnpickSoldiers& command);
Outcome Run(Step& step, OrvanGlobal& state, const UnpickGoods& command);
Outcome Run(Step& step, OrvanGlobal& state, const UnpickGeneral& command);
Outcome Run(Step& step, OrvanGlobal& state, const GiveBackPicks& command);
Outcome Run(Step& step, OrvanGlobal& state, const SendExpedition& command);
Outcome Run(Step& step, OrvanGlobal& state, const Transport& command);

}  // namespace orvan::actions::detail

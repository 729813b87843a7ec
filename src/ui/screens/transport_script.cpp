/*
 * Lets the player edit a plan that brings gold and food from source cities to one target, with the
 * rows redrawn from the plan after a change. ShowTransport checks the target before opening the
 * screen, and ShowList then creates the plan that the buttons and menus work on; until then
 * `plan_` is null. A row's menu changes one source and redraws that row, while the bulk buttons
 * ask first and redraw the list. Back and Submit end the plan through its own methods before the
 * screen closes.
 */
#include "ui/screens/transport_script.h"

#include <QPointer>
#include <algorithm>
#include <string>
#include <utility>

#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {
namespace {

// A source city's row: its stock and what the plan takes from it.
void DrawRow(const Node& row, const actions::TransportRow& source) {
  // The "be" texts show the stock and the plain ones the planned amount, and "goods" means gold: a
  // city with 500 gold of which 200 is planned shows 500 in "beGoods" and 200 in "goods".
  row.SetText("name", source.name);
  row.SetText("beGoods", std::to_string(source.gold));
  row.SetText("beFoods", std::to_string(source.food));
  row.SetText("goods", std::to_string(source.plannedGold));
  row.SetText("foods", std::to_string(source.plannedFood));
}

std::string CityName(int cityId) {
  GameStateLock lock;
  const StatePtr state = OrvanGlobal::GetInstance();
  // City ids index the list directly: with three cities, 0 to 2 give a name, while -1 and 3 give
  // an empty one.
  if (cityId < 0 || static_cast<std::size_t>(cityId) >= state->cityList.size()) return {};
  return state->cityList[static_cast<std::size_t>(cityId)].Name();
}

}  // namespace

void ScenesUtils::ShowTransport(int cityId) {
  // A refused target is toasted here, before a screen or a plan exists that would have to be
  // undone.
  if (actions::Outcome target = actions::TransportPlan::CheckTarget(*OrvanGlobal::GetInstance(), cityId);
      !target.done) {
    ToastOutcome(target);
    return;
  }
  // Opened wires the buttons but makes no plan; without this ShowList call the confirmations would
  // find `plan_` null and do nothing.
  if (auto* screen = ShowScreen<TransportScript>(TransportScript::kTemplate)) screen->ShowList(cityId);
}

// A plan dropped without back or submit leaves the clock as it is: the scene that replaced the
// screen decides.
TransportScript::~TransportScript() = default;

void TransportScript::Opened() {
  // The four bulk buttons differ in their question and in the plan method passed as a member
  // pointer; ConfirmThenRedraw does the rest.
  Find("allGoods").OnClick([this] {
    ConfirmThenRedraw(actions::kAllGoodsQuestion, &actions::TransportPlan::AllGoods);
  });
  Find("allFoods").OnClick([this] {
    ConfirmThenRedraw(actions::kAllFoodsQuestion, &actions::TransportPlan::AllFoods);
  });
  Find("canGoods").OnClick([this] {
    ConfirmThenRedraw(actions::kCancelGoodsQuestion, &actions::TransportPlan::CancelAllGoods);
  });
  Find("canFoods").OnClick([this] {
    ConfirmThenRedraw(actions::kCancelFoodsQuestion, &actions::TransportPlan::CancelAllFoods);
  });
  Find("submit").OnClick([this] { Submit(); });
}

void TransportScript::ShowList(int cityId) {
  // The plan, the target's name and the rows in one locked read.
  GameStateLock lock;
  // The plan has to exist before DrawRows, which with a null plan merely empties the row map.
  plan_ = std::make_unique<actions::TransportPlan>(*OrvanGlobal::GetInstance(), cityId);
  Find("targetName").SetText(CityName(cityId));
  DrawRows();
}

void TransportScript::Back() {
  // The plan's own Back must run before the screen closes, because a plan that is merely dropped
  // leaves the clock as it is.
  if (plan_) ToastOutcome(plan_->Back());
  Close();
}

void TransportScript::DrawRows() {
  // Emptied first, so that a city missing from the new rows cannot lead ShowRow to a row of the
  // previous drawing.
  rows_.clear();
  if (!plan_) return;
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), "tempItem"), plan_->Rows(),
           [this](const Node& row, const actions::TransportRow& source) {
             rows_[source.cityId] = row;
             row.Find("more").OnClick([this, id = source.cityId] { OpenCityMenu(id); });
             DrawRow(row, source);
           });
}

void TransportScript::ShowRow(int sourceId) {
  const auto row = rows_.find(sourceId);
  // A source without a row is skipped, for instance when the map was emptied.
  if (row == rows_.end() || !plan_) return;
  DrawRow(row->second, plan_->Row(sourceId));
}

void TransportScript::OpenCityMenu(int sourceId) {
  Alert::ShowSelectListDialog(actions::kTransportMenuEntries, actions::kTransportMenuTitle,
                              [self = QPointer<TransportScript>(this), sourceId](const std::string& entry) {
                                if (self) self->RunMenuEntry(sourceId, entry);
                              });
}

void TransportScript::RunMenuEntry(int sourceId, const std::string& entry) {
  const auto& entries = actions::kTransportMenuEntries;
  const auto at = std::find(entries.begin(), entries.end(), entry);
  // A text that is not among the listed entries ends here, as does a choice made without a plan.
  if (at == entries.end() || !plan_) return;  // "返回"
  using Change = actions::Outcome (actions::TransportPlan::*)(int);
  // In the order of the menu's entries, after its two sliders.
  static constexpr Change kChanges[] = {
      &actions::TransportPlan::PlanAllGold, &actions::TransportPlan::PlanAllFood,
      &actions::TransportPlan::CancelGold, &actions::TransportPlan::CancelFood};
  switch (const auto index = at - entries.begin(); index) {
    case 0:
      return OpenSlider(sourceId, false);
    case 1:
      return OpenSlider(sourceId, true);
    default:
      // The two sliders take indices 0 and 1, so the table starts at index 2: entry 2 runs
      // PlanAllGold (2 - 2 = 0) and entry 5 runs CancelFood (5 - 2 = 3). A new menu entry needs
      // its method at the matching place, or the index runs past the table.
      ToastOutcome(((*plan_).*kChanges[index - 2])(sourceId));
      ShowRow(sourceId);
  }
}

void TransportScript::OpenSlider(int sourceId, bool gold) {
  // `plan_` is used untested because RunMenuEntry, the caller, has just tested it. The callback
  // below runs later and has to test the screen and the plan again.
  const std::int64_t maximum = gold ? plan_->GoldSliderMaximum(sourceId) : plan_->FoodSliderMaximum(sourceId);
  Alert::ShowSliderDiaog(
      maximum, gold ? actions::kGoldSliderTitle : actions::kFoodSliderTitle,
      [self = QPointer<TransportScript>(this), sourceId, gold](std::int64_t amount) {
        if (!self || !self->plan_) return;
        ToastOutcome(gold ? self->plan_->AddGold(sourceId, amount) : self->plan_->AddFood(sourceId, amount));
        self->ShowRow(sourceId);
      });
}

void TransportScript::ConfirmThenRedraw(const char* question,
                                        actions::Outcome (actions::TransportPlan::*change)()) {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, question, [self = QPointer<TransportScript>(this), change] {
    if (!self || !self->plan_) return;
    // The member pointer is applied to the plan that exists on confirmation. A bulk change can
    // touch several sources, hence the full redraw instead of ShowRow.
    ToastOutcome(((*self->plan_).*change)());
    self->DrawRows();
  });
}

// The question is the dry run's of the plan's command; the plan is carried out as it stands on
// confirmation (the clock is held, so it is the plan asked about).
void TransportScript::Submit() {
  if (!plan_) return;
  const actions::Quoted quoted = QuoteIn(nullptr, plan_->SubmitCommand());
  // A refusal ends the attempt before the question; the screen stays open, so the plan can be
  // changed and submitted again.
  if (!quoted) {
    ToastOutcome(quoted.refusal);
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, quoted.quote->question,
                          [self = QPointer<TransportScript>(this)] {
                            if (!self || !self->plan_) return;
                            // Submit comes before Close because the screen owns the plan, which
                            // goes when the screen is destroyed.
                            ToastOutcome(self->plan_->Submit());
                            self->Close();
                          });
}

TemplateNames TransportScript::Names() {
  TemplateNames names{.elements = {Screen::BackName(),
                                   {"listBox", ElementKind::kElement},
                                   {"targetName", ElementKind::kText}},
                      .rowTemplates = {"tempItem"}};
  // These names must match the ones Opened looks up; "more" is absent because it belongs to the
  // rows, not to the screen.
  for (const char* button : {"allGoods", "allFoods", "canGoods", "canFoods", "submit"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  return names;
}

}  // namespace orvan::ui

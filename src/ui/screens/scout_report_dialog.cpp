/*
 * Asks whether to scout a city, carries the scouting out and shows the report. A confirmed
 * question applies the command, and a refusal ends there with its toast; otherwise the caller's
 * callback runs and the report is opened. The report can also be opened on its own, without
 * question or command. The dialog owns the view it was built from and fills its texts and two
 * lists from it once, as it opens.
 */
#include "ui/screens/scout_report_dialog.h"

#include <string>
#include <utility>

#include "actions/command.h"
#include "model/orvan_global.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"
#include "ui/screens/country_markup.h"
#include "ui/screens/outcome_toast.h"

namespace orvan::ui {
namespace {

constexpr char kStackBox[] = "stackBox";
constexpr char kGeneralBox[] = "generalBox";
constexpr char kStackItem[] = "stackItem";
constexpr char kGeneralItem[] = "generalItem";

// The template's texts, each set from one field of the view.
constexpr char kCityName[] = "cityName";
constexpr char kOwner[] = "owner";
constexpr char kLevel[] = "level";
constexpr char kDate[] = "date";
constexpr char kSoldierTotal[] = "soldierTotal";
constexpr char kGeneralCount[] = "generalCount";
constexpr char kGeneralBonus[] = "generalBonus";

}  // namespace

ScoutReportDialog::ScoutReportDialog(const Node& root, actions::ScoutReportView view)
    : Component(root), view_(std::move(view)) {}

void ScoutReportDialog::Open() {
  Root().SetText(kCityName, view_.cityName);
  const Node owner = Find(kOwner);
  owner.SetText(view_.ownerName);
  // Without an owner the text keeps the colour the template gives it; `ownerColour` is read only
  // when there is one.
  if (!view_.ownerless) owner.SetTextColor(LegibleOnPaper(ToQColor(view_.ownerColour)));
  Root().SetText(kLevel, view_.level);
  Root().SetText(kDate, view_.dateLine);
  Root().SetText(kSoldierTotal, view_.soldierTotal);
  Root().SetText(kGeneralCount, view_.generalCount);
  Root().SetText(kGeneralBonus, view_.generalBonus);
  // A garrison holds up to 75 stacks: only those in view are made when the report opens.
  ShowRows(Find(kStackBox), RowSource::RowTemplate(Root(), kStackItem), view_.stacks,
           [](const Node& row, const actions::ScoutStackRow& stack) {
             row.SetText("name", stack.name);
             row.SetText("count", stack.count);
             row.SetText("strength", stack.strength);
           });
  RebuildRows(Find(kGeneralBox), RowSource::RowTemplate(Root(), kGeneralItem), view_.topGenerals,
              [](const Node& row, const actions::ScoutGeneralRow& general) {
                row.SetText("name", general.name);
                row.SetText("buff", general.buff);
              });
  // The handler holds its own copy of the root node, so it does not depend on `this`.
  Find("back").OnClick([root = Root()] { Alert::Dismiss(root); });
}

void ScoutReportDialog::ConfirmScouting(int cityId, std::function<void()> scouted) {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, actions::kScoutQuestion,
                          [cityId, scouted = std::move(scouted)] {
                            // The records are fetched when the player confirms, not when the
                            // question opens, so the scouting starts from the city selected at
                            // that moment.
                            StatePtr state = OrvanGlobal::GetInstance();
                            const actions::Outcome outcome =
                                actions::ApplyCommand(*state, actions::Scout{state->selectId, cityId});
                            if (!outcome.done) {
                              ToastOutcome(outcome);
                              return;
                            }
                            // Runs before the report opens and not at all after a refusal, so a
                            // caller can rely on it as the sign of success.
                            if (scouted) scouted();
                            Show(cityId);
                          });
}

void ScoutReportDialog::Show(int cityId) {
  // The view is read before any dialog is made: with no view to show, nothing opens.
  std::optional<actions::ScoutReportView> view =
      actions::ViewScoutReport(*OrvanGlobal::GetInstance(), cityId);
  if (view) Stage::Current().Show<ScoutReportDialog>(kTemplate, std::move(*view));
}

TemplateNames ScoutReportDialog::Names() {
  TemplateNames names{.elements = {{"back", ElementKind::kButton},
                                   {kStackBox, ElementKind::kElement},
                                   {kGeneralBox, ElementKind::kElement}},
                      .rowTemplates = {kStackItem, kGeneralItem}};
  // These seven share one kind, so a loop adds them. A text newly set in Open() has to be listed
  // here too, or the template checks do not know of it.
  for (const char* text : {kCityName, kOwner, kLevel, kDate, kSoldierTotal, kGeneralCount, kGeneralBonus}) {
    names.elements.push_back({text, ElementKind::kText});
  }
  return names;
}

}  // namespace orvan::ui

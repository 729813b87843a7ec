/*
 * Shows a finished battle report: names, result and status at the top, then one half for each
 * side. The view is handed over at construction and kept in view_; Open writes it into the
 * template and sends both sides through ShowSide, which fills one box with stacks and one with
 * generals.
 */
#include "ui/dialogs/attr_log_dialog.h"

#include <utility>

#include "ui/dialogs/alert.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"

namespace orvan::ui {

namespace {

// These names are used both to find the boxes and row templates and to declare them in Names, so
// the two cannot drift apart.
constexpr char kStartSoldierBox[] = "startSoldierBox";
constexpr char kStartGeneralBox[] = "startGeneralBox";
constexpr char kEndSoldierBox[] = "endSoldierBox";
constexpr char kEndGeneralBox[] = "endGeneralBox";
constexpr char kSoldierItem[] = "soldierItem";
constexpr char kGeneralItem[] = "generalItem";

}  // namespace

AttrLogDialog::AttrLogDialog(const Node& root, actions::BattleReportView view)
    : Component(root), view_(std::move(view)) {}

void AttrLogDialog::Open() {
  // The battle that made the report may also take the selected city, which reopens the home screen
  // at once: the player must still learn why the city fell.
  Stage::KeepThroughSceneChanges(Root());
  Root().SetText("battleName", view_.battleName);
  Root().SetText("playerResult", view_.playerResult);
  // Passed as a property of the template's root item, not as text, so how a win or a loss looks is
  // left to the template.
  Root().Item()->setProperty("playerWon", view_.playerWon);
  SetStatus(view_.status);
  // "Start" and "end" are the two sides, not two moments of the battle: the attacker fills the
  // start boxes and the defender the end boxes.
  ShowStart(view_.attacker);
  ShowEnd(view_.defender);
  // Captures the root node by value rather than the component, as dismissing needs only the node.
  Find("back").OnClick([root = Root()] { Alert::Dismiss(root); });
}

void AttrLogDialog::SetStatus(const std::string& status) { Root().SetText("status", status); }

void AttrLogDialog::ShowStart(const actions::ReportSide& side) {
  ShowSide(side, kStartSoldierBox, kStartGeneralBox);
}

void AttrLogDialog::ShowEnd(const actions::ReportSide& side) {
  ShowSide(side, kEndSoldierBox, kEndGeneralBox);
}

// Both sides share the two row templates found under the dialog's root, so a change to either
// template shows in both halves. The "name", "num", "die" and "buff" paths must exist inside those
// templates.
void AttrLogDialog::ShowSide(const actions::ReportSide& side, const char* soldierBox,
                             const char* generalBox) {
  // A side holds up to 75 stacks: only those in view are made when the report opens.
  ShowRows(Find(soldierBox), RowSource::RowTemplate(Root(), kSoldierItem), side.stacks,
           [](const Node& row, const actions::ReportStackRow& stack) {
             row.SetText("name", stack.name);
             row.SetText("num", stack.num);
             row.SetText("die", stack.die);
           });
  ShowRows(Find(generalBox), RowSource::RowTemplate(Root(), kGeneralItem), side.generals,
           [](const Node& row, const actions::ReportGeneralRow& general) {
             row.SetText("name", general.name);
             row.SetText("buff", general.buff);
           });
}

// Declares the row templates apart from the elements, since ShowSide makes rows from them instead
// of filling them in place.
TemplateNames AttrLogDialog::Names() {
  return {.elements = {{"battleName", ElementKind::kText},
                       {"playerResult", ElementKind::kText},
                       {"status", ElementKind::kText},
                       {"back", ElementKind::kButton},
                       {kStartSoldierBox, ElementKind::kElement},
                       {kStartGeneralBox, ElementKind::kElement},
                       {kEndSoldierBox, ElementKind::kElement},
                       {kEndGeneralBox, ElementKind::kElement}},
          .rowTemplates = {kSoldierItem, kGeneralItem}};
}

}  // namespace orvan::ui

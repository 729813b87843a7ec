/*
 * Sets up an expedition from the current city and sends it. The screen owns one ExpeditionDraft:
 * picks, removals, gold, target and the send all go to it, its outcomes are toasted, and the lists
 * and texts are redrawn from what it then holds. The origin is checked before the screen is made.
 * Dialog callbacks can come after the screen has gone, so they hold it by QPointer and touch it
 * only while it exists. SelectCityDialog offers the neighbours and hands back a city id with its
 * label.
 */
#include "ui/screens/journey_script.h"

#include <QPointer>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"
#include "ui/screens/country_markup.h"
#include "ui/screens/odds_line.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {
namespace {

// A picked general's row and the question its removal asks, read in the rebuild's one locked
// section (the caller holds the lock), so a row made later still shows the list as it stood.
struct PickedGeneralLine {
  actions::PickedGeneralRow general;
  std::string question;
};

std::vector<PickedGeneralLine> PickedGeneralLines(std::vector<actions::PickedGeneralRow> rows) {
  std::vector<PickedGeneralLine> lines;
  for (actions::PickedGeneralRow& row : rows) {
    // Must come before the move below, since the question is worded from the row and a moved-from
    // row can no longer be relied on for its name.
    std::string question = actions::RemoveGeneralQuestion(row);
    lines.push_back({std::move(row), std::move(question)});
  }
  return lines;
}

// A text element that shows the lists' markup (a neighbour's owner in colour and bold).
void SetStyledText(const Node& element, const std::string& markup) {
  // An element that has no text element is passed over.
  if (Node text = element.TextElement()) text.Item()->setProperty("text", StyledTextFromMarkup(markup));
}

// The four neighbour buttons, in the order NeighbourChoice gives the sides.
constexpr std::array<const char*, 4> kNeighbourButtons = {"Box/cityList/TopCity", "Box/cityList/BottomCity",
                                                          "Box/cityList/LeftCity", "Box/cityList/RightCity"};

// The setup on the current city, or nothing (with the refusal shown) when no draft may start there.
JourneyScript* OpenJourney() {
  StatePtr state = OrvanGlobal::GetInstance();
  int originId = 0;
  {
    // Held for reading the id alone; the check, the toast and the screen come after it is let go.
    GameStateLock lock;
    originId = state->selectId;
  }
  // Checked before the screen is made, because the JourneyScript constructor creates a draft at
  // once.
  if (actions::Outcome origin = actions::ExpeditionDraft::CheckOrigin(*state, originId); !origin.done) {
    ToastOutcome(origin);
    return nullptr;
  }
  return ScenesUtils::ShowScreen<JourneyScript>(JourneyScript::kTemplate);
}

}  // namespace

void ScenesUtils::Showjourney() { OpenJourney(); }

void ScenesUtils::Showjourney(const CityHandle& city) {
  // Null after a refusal: no target is preset then, and the refusal's toast stands alone.
  if (JourneyScript* screen = OpenJourney()) screen->ChangeCity(city);
}

// The draft is made with the screen and is not replaced later, so the methods use draft_ without a
// null check.
JourneyScript::JourneyScript(const Node& root)
    : Screen(root), draft_(std::make_unique<actions::ExpeditionDraft>(*OrvanGlobal::GetInstance())) {}

// The draft gives back whatever it still holds as it goes.
JourneyScript::~JourneyScript() = default;

void JourneyScript::Opened() {
  Find("selectCity").OnClick([this] {
    SelectLocation([self = QPointer<JourneyScript>(this)](int cityId, const std::string& label) {
      if (!self) return;
      // The label shown on the button goes to the draft along with the id; the map's preset in
      // ChangeCity() passes the id alone.
      ToastOutcome(self->draft_->ChooseTarget(cityId, label));
      self->ShowTarget();
    });
  });
  Find("addSoldier").OnClick([this] { AddSoldier(); });
  Find("addAllSoldier").OnClick([this] { AddAllSoldier(); });
  Find("addProp").OnClick([this] { AddProp(); });
  Find("addGeneral").OnClick([this] { AddGeneral(); });
  Find("addAllGeneral").OnClick([this] { AddAllGeneral(); });
  Find("AddCost").OnClick([this] { AddCost(); });
  Find("go").OnClick([this] { Go(); });
  // The draft's texts and lists in one locked read, so they show one hour of the game.
  GameStateLock lock;
  ShowTarget();
  ShowGold();
  ShowSoldierList();
  ShowPropList();
  // Takes the lock again inside the one held here, so this too relies on a lock that can be nested
  // on one thread.
  ShowGeneralList();
}

void JourneyScript::Back() {
  // Asked for explicitly, although the draft would also return its picks when destroyed, because
  // only this call yields an outcome to show.
  ToastOutcome(draft_->Back());
  Close();
}

void JourneyScript::ChangeCity(const CityHandle& city) {
  // An empty handle leaves the target as it was.
  if (!city) return;
  int cityId = 0;
  {
    GameStateLock lock;
    cityId = city->id;
  }
  ToastOutcome(draft_->ChooseTarget(cityId));
  ShowTarget();
}

void JourneyScript::SelectLocation(std::function<void(int cityId, const std::string& label)> callback) {
  // The neighbours offered are those of the draft's origin, not of whichever city is selected at
  // the time of the click.
  Stage::Current().Show<SelectCityDialog>(SelectCityDialog::kTemplate, draft_->OriginId(),
                                          std::move(callback));
}

void JourneyScript::ShowTarget() { SetStyledText(Find("cityTv"), draft_->TargetLabel()); }

void JourneyScript::ShowGold() { Find("costTv").SetText(draft_->GoldText()); }

void JourneyScript::ShowSoldierList() {
  // The list passes itself as the last argument, so that a confirmed removal can draw it again.
  ShowPicks("soldierListBox", "soldierItem", draft_->SoldierRows(), actions::kRemoveSoldiersQuestion,
            &actions::ExpeditionDraft::RemoveSoldiers, &JourneyScript::ShowSoldierList);
}

void JourneyScript::ShowPropList() {
  ShowPicks("propListBox", "propItem", draft_->GoodsRows(), actions::kRemoveGoodsQuestion,
            &actions::ExpeditionDraft::RemoveGoods, &JourneyScript::ShowPropList);
}

// Soldiers and goods share this drawing and differ in the box, the template, the question and two
// member pointers: `remove` is called on the draft, `reshow` on the screen. For a soldier row
// named X, a confirmed removal runs RemoveSoldiers("X") on the draft and then ShowSoldierList(),
// which reads the rows anew and comes back here.
void JourneyScript::ShowPicks(const char* box, const char* rowTemplate, std::vector<actions::PickRow> picks,
                              const char* removeQuestion, RemovePick remove,
                              void (JourneyScript::*reshow)()) {
  ShowNamedRows(
      Find(box), RowSource::RowTemplate(Root(), rowTemplate), std::move(picks),
      [](const actions::PickRow& pick) { return pick.name; },
      [this, removeQuestion, remove, reshow](const Node& row, const actions::PickRow& pick) {
        row.SetName(pick.name);  // so a script can pick it by path
        row.SetText("name", pick.name);
        row.SetText("count", pick.count);
        // The name is copied into the handler because the click comes after this function has
        // returned. The pick is identified by name and not by its place, as the list may have
        // changed before the question is answered.
        row.Find("more").OnClick(
            [self = QPointer<JourneyScript>(this), name = pick.name, removeQuestion, remove, reshow] {
              Alert::ShowDoubleDialog(Alert::kDefaultTitle, removeQuestion, [self, name, remove, reshow] {
                if (!self) return;
                ToastOutcome(((*self->draft_).*remove)(name));
                ((*self).*reshow)();
              });
            });
      });
}

void JourneyScript::ShowGeneralList() {
  std::vector<PickedGeneralLine> lines;
  {
    GameStateLock lock;
    // The question is worded for each general, unlike the one fixed text for soldiers or goods, so
    // it is read together with the rows.
    lines = PickedGeneralLines(draft_->GeneralRows());
  }
  ShowNamedRows(
      Find("generalListBox"), RowSource::RowTemplate(Root(), "generalItem"), lines,
      [](const PickedGeneralLine& line) { return line.general.name; },
      [this](const Node& row, const PickedGeneralLine& line) {
        const actions::PickedGeneralRow& general = line.general;
        row.SetName(general.name);
        row.SetText("name", general.name);
        row.SetText("hp", general.hp);
        row.SetText("command", general.command);
        row.SetText("buff", general.buff);
        // The removal goes by the row's `general` value, not by the displayed name as in
        // ShowPicks().
        row.Find("more").OnClick(
            [self = QPointer<JourneyScript>(this), picked = general.general, question = line.question] {
              Alert::ShowDoubleDialog(Alert::kDefaultTitle, question, [self, picked] {
                if (!self) return;
                ToastOutcome(self->draft_->RemoveGeneral(picked));
                self->ShowGeneralList();
              });
            });
      });
}

// Two dialogs follow each other: the first picks the stack, the second the amount. For a stack of
// 500 the slider is given 500, and choosing 120 ends in AddSoldiers(name, 120). The screen is
// checked only in the second callback, since the first one uses nothing of it.
void JourneyScript::AddSoldier() {
  Alert::ShowSelectSoldierListDialog(
      draft_->StacksToPick(), actions::kPickTitle,
      [self = QPointer<JourneyScript>(this)](const SoldierModel& stack) {
        // A copy of the stack as the list was handed over.
        const std::string name = stack.Name();
        const std::int64_t count = stack.count;
        Alert::ShowSliderDiaog(count, actions::kSoldierAmountTitle, [self, name](std::int64_t amount) {
          if (!self) return;
          ToastOutcome(self->draft_->AddSoldiers(name, amount));
          self->ShowSoldierList();
        });
      });
}

void JourneyScript::AddAllSoldier() {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, actions::kAddAllQuestion,
                          [self = QPointer<JourneyScript>(this)] {
                            if (!self) return;
                            ToastOutcome(self->draft_->AddAllSoldiers());
                            self->ShowSoldierList();
                          });
}

void JourneyScript::AddProp() {
  Alert::ShowSelectPropListDialog(
      draft_->GoodsToPick(), actions::kPickTitle,
      [self = QPointer<JourneyScript>(this)](const PropModel& item) {
        const std::string name = item.name;
        // The count is asked of the draft again when the item is picked, instead of trusting the
        // number in the list. If the screen has gone, the listed count only serves to open the
        // slider, whose callback then does nothing.
        const std::int64_t count = self ? self->draft_->GoodsInOrigin(name) : item.count;
        Alert::ShowSliderDiaog(count, actions::kGoodsAmountTitle, [self, name](std::int64_t amount) {
          if (!self) return;
          ToastOutcome(self->draft_->AddGoods(name, amount));
          self->ShowPropList();
        });
      });
}

void JourneyScript::AddGeneral() {
  Alert::ShowSelectGeneralListDialog(draft_->GeneralsToPick(), actions::kPickTitle,
                                     [self = QPointer<JourneyScript>(this)](const GeneralModel& general) {
                                       if (!self) return;
                                       // The general is passed on by serial, so the draft looks it
                                       // up itself and does not depend on the object the dialog
                                       // handed over.
                                       ToastOutcome(self->draft_->AddGeneral(general.serial));
                                       self->ShowGeneralList();
                                     });
}

// Works as AddAllSoldier() does and asks the same question; goods have no such button.
void JourneyScript::AddAllGeneral() {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, actions::kAddAllQuestion,
                          [self = QPointer<JourneyScript>(this)] {
                            if (!self) return;
                            ToastOutcome(self->draft_->AddAllGenerals());
                            self->ShowGeneralList();
                          });
}

void JourneyScript::AddCost() {
  Alert::ShowNumberInputDialog(actions::kGoldPrompt, "",
                               [self = QPointer<JourneyScript>(this)](const std::string& text) {
                                 if (!self) return;
                                 // The typed text goes to the draft as it is, and reading it is
                                 // the draft's part. The gold is then redrawn from the draft, so
                                 // the screen shows what is held, not what was typed.
                                 ToastOutcome(self->draft_->EnterGold(text));
                                 self->ShowGold();
                               });
}

// Sending takes two steps: CheckGo() yields either a refusal, which ends here without a question,
// or the quote whose question the player must confirm. Only the confirmation calls the draft's
// Go().
void JourneyScript::Go() {
  const actions::GoCheck check = draft_->CheckGo();
  if (!check.outcome.done) {
    ToastOutcome(check.outcome);
    return;
  }
  const Node dialog = Alert::OpenDoubleDialog(Alert::kDefaultTitle, check.quote.question,
                                              [self = QPointer<JourneyScript>(this)] {
                                                if (!self) return;
                                                // The send has an outcome of its own, because the
                                                // game may have changed while the question was open.
                                                // If it is refused, the screen stays open and
                                                // nothing is redrawn.
                                                const actions::Outcome sent = self->draft_->Go();
                                                ToastOutcome(sent);
                                                if (!sent.done) return;
                                                self->ShowGold();
                                                self->ShowSoldierList();
                                                self->ShowPropList();
                                                self->ShowGeneralList();
                                                // Close() and not Back(): the latter would ask the
                                                // draft to give the picks back and would toast that
                                                // outcome too.
                                                self->Close();
                                              });
  // Under the question, the odds of the battle from the target's scouting report, filled in when
  // their estimate is ready.
  const actions::OddsPlan odds = draft_->PlanOdds();
  const Node note = dialog.Find(Alert::kNotePath);
  note.SetText(actions::PendingOddsLine(odds));
  // Only a scouted target has an estimate to wait for; for any other the line just set remains.
  if (odds.scouted) OddsLine::Fill(note, odds);
}

TemplateNames JourneyScript::Names() {
  // Names the row templates but not the parts inside a row, such as "count" or "more", which
  // ShowPicks() and ShowGeneralList() look up on the row itself.
  TemplateNames names{.elements = {Screen::BackName(),
                                   {"cityTv", ElementKind::kText},
                                   {"costTv", ElementKind::kText},
                                   {"soldierListBox", ElementKind::kElement},
                                   {"propListBox", ElementKind::kElement},
                                   {"generalListBox", ElementKind::kElement}},
                      .rowTemplates = {"soldierItem", "propItem", "generalItem"}};
  for (const char* button : {"selectCity", "addSoldier", "addAllSoldier", "addProp", "addGeneral",
                             "addAllGeneral", "AddCost", "go"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  return names;
}

SelectCityDialog::SelectCityDialog(const Node& root, int cityId, Choice callback)
    : Component(root), cityId_(cityId), callback_(std::move(callback)) {}

void SelectCityDialog::Open() {
  Find("Box/back").OnClick([this] { Alert::Dismiss(Root()); });
  // One entry for each side, empty where the city has no neighbour. The same index picks the
  // button, so the order must match kNeighbourButtons and there may be no more entries than
  // buttons.
  const auto options = actions::NeighbourChoice(*OrvanGlobal::GetInstance(), cityId_);
  for (std::size_t side = 0; side < options.size(); ++side) {
    Node button = Find(kNeighbourButtons[side]);
    button.SetActive(options[side].has_value());
    // Has to stay ahead of the lines below, which read the entry without a further check.
    if (!options[side]) continue;
    SetStyledText(button, options[side]->label);
    // The option is copied into the handler, as `options` is local to Open() and gone by the time
    // of a press.
    button.OnClick([this, option = *options[side]] {
      // Handed over before the dialog is dismissed, since callback_ belongs to the dialog. The
      // check matters because calling an empty std::function throws.
      if (callback_) callback_(option.cityId, option.label);
      Alert::Dismiss(Root());
    });
  }
}

TemplateNames SelectCityDialog::Names() {
  TemplateNames names{.elements = {{"Box/back", ElementKind::kButton}}};
  for (const char* button : kNeighbourButtons) names.elements.push_back({button, ElementKind::kButton});
  return names;
}

}  // namespace orvan::ui

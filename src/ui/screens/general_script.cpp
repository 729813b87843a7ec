/*
 * Lists a city's generals and recruits new ones by grade. Opened wires the recruit button and
 * draws the rows; the button opens a priced menu, and Choose turns the selected text back into a
 * grade. The special grade goes to the advertisement, the others through AskRecruit's dry run and
 * confirmation. A reward general arrives by a separate route, the message registered in Opened,
 * and is applied to the game's current state.
 */
#include "ui/screens/general_script.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "actions/quote_text.h"
#include "actions/reward_actions.h"
#include "ads/ad_utils.h"
#include "model/orvan_global.h"
#include "ui/kit/current_city.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

namespace {

// The template holds the star pictures as elements "x1", "x2" and so on; a star of 3 gives "x3".
std::string StarPicturePath(int star) { return "x" + std::to_string(star); }

// What the recruitment menu shows beside a grade: its price, read before the city is asked (a full
// city is refused when a grade is chosen, not in the menu).
actions::Quote RecruitPriceOf(const actions::RecruitOption& option) { return {{}, option.price, 0}; }

}  // namespace

void ScenesUtils::ShowGeneral() { ShowScreen<GeneralScript>(GeneralScript::kTemplate); }

void GeneralScript::Opened() {
  // Registered ahead of the city test, so the message has its handler even when the screen opens
  // without a city.
  Receive("A3DD4E", [this](const std::string& argument) { A3DD4E(argument); });
  city_ = City();
  if (!city_) return;
  Find("recruit").OnClick([this] { OfferRecruitment(); });
  ShowList(city_);
}

void GeneralScript::ShowList(const CityHandle& city) {
  if (!city) return;
  const std::vector<actions::GeneralRow> generals = actions::GeneralRows(*city);
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), "tempItem"), generals,
           [this](const Node& row, const actions::GeneralRow& general) {
             row.SetText("name", general.name);
             row.SetText("level", general.level);
             row.SetText("age", general.age);
             row.SetText("hp", general.hp);
             row.SetText("command", general.command);
             row.SetText("buff", general.buff);
             GetImg(row.Find("star/Image"), general.star);
           });
}

void GeneralScript::GetImg(const Node& image, int star) const {
  // Pictures exist for 1 up to `kStarPictures`. A star outside that range, such as 0, passes an
  // empty node and avoids looking up an element like "x0" that Names does not list.
  const bool drawn = star >= 1 && star <= kStarPictures;
  image.ShowPictureOf(drawn ? Find(StarPicturePath(star)) : Node());
}

// The command names no city, and the argument is not used. The list is redrawn for the current
// city, which need not be the `city_` this screen opened on.
void GeneralScript::A3DD4E(const std::string& /*argument*/) {
  const actions::Outcome recruited =
      actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::RecruitRewardGeneral{});
  if (recruited.done) ShowList(CurrentCity());
  ToastOutcome(recruited);
}

void GeneralScript::OfferRecruitment() {
  // Two parallel lists: the price at an index belongs to the option at the same index, so both
  // must be filled in the same pass.
  std::vector<std::string> options;
  std::vector<std::string> prices;
  for (const actions::RecruitOption& option : actions::RecruitOptions()) {
    options.push_back(option.text);
    prices.push_back(actions::QuoteText(RecruitPriceOf(option)));
  }
  QPointer<GeneralScript> self(this);
  Alert::ShowPricedSelectListDialog(std::move(options), std::move(prices), actions::kRecruitMenuTitle,
                                    [self](const std::string& option) {
                                      if (self) self->Choose(option);
                                    });
}

void GeneralScript::Choose(const std::string& option) {
  const auto& options = actions::RecruitOptions();
  // The dialog hands back the option's text alone, so the grade is recovered by comparing it with
  // the table; two options with equal text would both resolve to the first.
  const auto chosen = std::find_if(options.begin(), options.end(),
                                   [&](const actions::RecruitOption& known) { return known.text == option; });
  if (chosen == options.end()) return;  // "返回"
  // Room is checked before the grades part ways, so a full city is told so before an advertisement
  // is started or a price is confirmed.
  if (const actions::Outcome room = actions::CheckGeneralRoom(*city_); !room.done) {
    Alert::ShowSimpleDialog(Alert::kDefaultTitle, room.text);
    return;
  }
  if (chosen->grade == actions::RecruitGrade::kSpecial) {
    AdUtils::GetAd().GoGeneral();
  } else {
    AskRecruit(chosen->grade);
  }
}

void GeneralScript::AskRecruit(actions::RecruitGrade grade) {
  QPointer<GeneralScript> self(this);
  AskCommand(city_.World(), actions::Recruit{city_.Id(), grade},
             [self, city = city_](const actions::Outcome& recruited) {
               // The outcome is toasted whether or not the screen is still open; the rows are
               // rebuilt only after a success, for the city the command was given for.
               ToastOutcome(recruited);
               if (recruited.done && self) self->ShowList(city);
             });
}

TemplateNames GeneralScript::Names() {
  TemplateNames names{
      .elements = {BackName(), {"listBox", ElementKind::kElement}, {"recruit", ElementKind::kButton}},
      .rowTemplates = {"tempItem"}};
  // The same range as the test in GetImg, so raising `kStarPictures` requires a template with the
  // additional pictures.
  for (int star = 1; star <= kStarPictures; ++star) names.elements.push_back({StarPicturePath(star)});
  return names;
}

}  // namespace orvan::ui

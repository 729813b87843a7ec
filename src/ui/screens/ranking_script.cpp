/*
 * Opens the ranking and fills it. The opener puts the template up with its component, whose set-up
 * wires the two buttons that lead on to other panels and then builds the list. The rows come from
 * one evaluation of the game records, so a later change in them needs the list built again.
 */
#include "ui/screens/ranking_script.h"

#include <string>

#include "actions/ranking.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/country_markup.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/trend_script.h"

namespace orvan::ui {
namespace {

constexpr char kRowTemplate[] = "tempItem";

}  // namespace

void ScenesUtils::ShowRanking() { ShowScreen<RankingScript>("dialog/ranking/rankingDialog"); }

void RankingScript::Opened() {
  Find("politics").OnClick([] { ScenesUtils::ShowScreen<PoliticsScript>(PoliticsScript::kTemplatePath); });
  Find("trend").OnClick([] { ScenesUtils::ShowScreen<TrendScript>(TrendScript::kTemplatePath); });
  ShowList();
}

void RankingScript::ShowList() {
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), kRowTemplate),
           actions::Ranking(*OrvanGlobal::GetInstance()),
           [](const Node& row, const actions::RankingRow& line) {
             ShowMarkup(row.Find("name"), line.nameMarkup);
             row.SetText("cityNum", std::to_string(line.cityNum));
             row.SetText("relation", line.relation);
             // The template's row has to declare `hostile`: setProperty() with a name the item
             // lacks merely adds a dynamic property, which no QML binding follows.
             row.Item()->setProperty("hostile", line.hostile);
           });
}

TemplateNames RankingScript::Names() {
  return {.elements = {BackName(),
                       {"politics", ElementKind::kButton},
                       {"trend", ElementKind::kButton},
                       {"listBox", ElementKind::kElement}},
          .rowTemplates = {kRowTemplate}};
}

}  // namespace orvan::ui

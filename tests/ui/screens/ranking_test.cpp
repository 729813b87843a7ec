// The ranking and the politics panel: every country by its cities, its name in its colour, its
// relation to the player, also after a save and a load.

#include <string>
#include <vector>

#include "actions/expedition_setup.h"
#include "map_screens_fixture.h"
#include "model/orvan_global.h"
#include "ui/screens/country_markup.h"

namespace orvan::ui {
namespace {

// Checks the ranking dialog through the texts its rows display, and the politics dialog that opens
// over it. A test first changes the world through the fixture's helpers, then presses "ranking",
// reads the rows into Line values and compares them with texts built from the country records. Who
// owns a city must be read before that city is given away, because the helper looks at the current
// owner.
constexpr char kRanking[] = "dialog/ranking/rankingDialog";
constexpr char kPolitics[] = "dialog/ranking/politicsDialog";
constexpr char kRows[] = "listBox";

class RankingTest : public MapScreensTest {
 protected:
  // One row as plain texts, so a whole list, its order included, compares in a single EXPECT_EQ.
  struct Line {
    std::string name;
    std::string cityNum;
    std::string relation;
    bool operator==(const Line&) const = default;
    // Lets GoogleTest print a mismatched row as text instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
      return out << line.name << " " << line.cityNum << " " << line.relation;
    }
  };
  std::vector<Line> Lines() const {
    std::vector<Line> lines;
    for (const Node& row : RowsAt(kRows))
      lines.push_back({row.Find("name").Text(), row.Find("cityNum").Text(), row.Find("relation").Text()});
    return lines;
  }
  // The name as the ranking shows it: bold, in the country's colour made legible on paper.
  static std::string Shown(const CountryModel& country) {
    const QColor colour = LegibleOnPaper(ToQColor(country.color2));
    // The tags belong to the expected text because the row's Text() is compared with its markup in
    // it.
    return ToStdString(QStringLiteral("<font color=\"%1\"><b>").arg(colour.name())) + country.name +
           "</b></font>";
  }
  int CountryOf(int cityId) const { return CityAt(cityId).Ascription(); }
};

TEST_F(RankingTest, ANewGameShowsEveryCountryWithOneCityAndNeutral) {
  ASSERT_TRUE(Press("ranking"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kRanking});
  std::vector<Line> expected;
  for (const auto& [id, country] : State()->countryMap)
    expected.push_back({Shown(country), "1", id == kPlayerCountryId ? "" : "中立"});
  EXPECT_EQ(Lines(), expected) << "all at one city keep the order of the countries";
  const QVariant format = RowsAt(kRows).front().Find("name").Item()->property("textFormat");
  EXPECT_EQ(format.toInt(), 4) << "drawn as styled text (Text.StyledText), never as its tags";
  // The expected rows come from the same state as the screen, so this fixed count catches a world
  // that has lost countries on both sides.
  EXPECT_EQ(expected.size(), 9U);
  PhoneShot("ranking");
}

TEST_F(RankingTest, ACountryAttackedIsHostileAtOnceAndAfterASaveAndALoad) {
  const int target = ComputerCityId();
  const int enemy = CountryOf(target);
  // An ownerless city is taken, so no computer country loses one and the player goes from one city
  // to two.
  const int taken = OwnerlessCityId();
  GiveToPlayer(taken);
  {
    actions::ExpeditionDraft draft(*State());
    ASSERT_TRUE(draft.ChooseTarget(target).done);
    ASSERT_TRUE(draft.EnterGold("10").done);
    ASSERT_TRUE(draft.Go().done);
  }
  // Looks up State() on each call, so after the load it takes the name from the loaded country. A
  // missing row gives a text of its own, since "" is already the player's relation.
  const auto relationOf = [&](int countryId) {
    const std::string name = Shown(*State()->FindCountry(countryId));
    for (const Line& line : Lines()) {
      if (line.name == name) return line.relation;
    }
    return std::string("(not listed)");
  };
  ASSERT_TRUE(Press("ranking"));
  EXPECT_EQ(relationOf(enemy), "敌对") << "before the expedition arrives";
  EXPECT_EQ(Lines().front().cityNum, "2") << "the player, with two cities, leads";
  EXPECT_EQ(Lines().front().relation, "");
  PhoneShot("ranking_hostile");
  ASSERT_TRUE(Press("back"));

  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/save"));
  EXPECT_EQ(Toasts().back(), "保存成功");
  ASSERT_TRUE(Press("Box/back"));
  State()->FindCountry(enemy)->enemy = false;  // what the load must bring back
  ASSERT_TRUE(Press("setting"));
  ASSERT_TRUE(Press("Box/load"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  Drain();
  ASSERT_EQ(stage_.SceneName(), "Home");
  ASSERT_TRUE(Dialogs().empty());
  ASSERT_TRUE(Press("ranking"));
  EXPECT_EQ(relationOf(enemy), "敌对") << "after a save and a load";
}

TEST_F(RankingTest, AWipedOutCountryIsListedLastWithNoCity) {
  const int lost = ComputerCityId();
  // Read before the city changes hands; afterwards this would give the player's country.
  const int gone = CountryOf(lost);
  GiveToPlayer(lost);
  ASSERT_TRUE(Press("ranking"));
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_EQ(lines.front().cityNum, "2");
  EXPECT_EQ(lines.back(), (Line{Shown(*State()->FindCountry(gone)), "0", "中立"}));
  // The count kept in the country's record must agree with the "0" in its row.
  EXPECT_EQ(State()->FindCountry(gone)->cityNum, 0);
}

TEST_F(RankingTest, ThePoliticsPanelOpensFromTheRankingAndItsButtonClosesIt) {
  ASSERT_TRUE(Press("ranking"));
  ASSERT_TRUE(Press("politics"));
  // The politics panel lies over the ranking, so closing it must leave the ranking open.
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{kRanking, kPolitics}));
  PhoneShot("politics");
  ASSERT_TRUE(Press("btn"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kRanking});
}

}  // namespace
}  // namespace orvan::ui

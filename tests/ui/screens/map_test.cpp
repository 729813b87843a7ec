// The map and the list of expeditions under way: the tiles, each kind of city's menu, the switch,
// the kinds of expedition and the recall.

#include <string>
#include <vector>

#include "map_screens_fixture.h"
#include "model/orvan_global.h"

namespace orvan::ui {
namespace {

// These tests press their way from the home screen to the map, and from the map to the list of
// expeditions, then compare what is shown with the game state behind it. Cities are given away and
// marches are set up through the fixture, often before the map is opened, and tiles or rows are
// read back afterwards. A tile is found by its city's id, a row of the list by its position, so
// the order in which a test sends its marches matters. The tests that follow an expedition further
// recall it through its row's menu or change its target's owner.
constexpr char kMap[] = "dialog/map/mapDialog";
constexpr char kExpeditions[] = "dialog/map/AttrListDialog";
constexpr char kTiles[] = "listBox";
constexpr char kRows[] = "Box/Scroll View/Viewport/Content";

class MapTest : public MapScreensTest {
 protected:
  // Presses the tile, notes the menu's entries and leaves through 返回, so the map is on top again
  // and the next tile can be pressed. It therefore only suits menus that have that entry.
  std::vector<std::string> TileMenu(int cityId) {
    EXPECT_TRUE(PressRow(kTiles, static_cast<std::size_t>(cityId)));
    std::vector<std::string> entries = MenuEntries();
    EXPECT_TRUE(Choose("返回"));
    return entries;
  }
  // The row of the expedition list at `index`: start, kind, target and time.
  std::vector<std::string> RowTexts(std::size_t index) const {
    // The rows are read anew on each call, so a call after a recall sees the changed texts. A
    // missing row throws here instead of being read past the end.
    const Node row = RowsAt(kRows).at(index);
    return {row.Find("start_name").Text(), row.Find("type").Text(), row.Find("end_name").Text(),
            row.Find("time").Text()};
  }
};

TEST_F(MapTest, HundredTilesInIdOrderTintedByOwnerWithTheCurrentCityMarked) {
  ASSERT_TRUE(Press("mapBtn"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kMap});
  const std::vector<Node> tiles = RowsAt(kTiles);
  // Asserted, not just expected: the loop below indexes the tiles by city id without a check.
  ASSERT_EQ(tiles.size(), 100U);
  int owned = 0;
  for (auto& city : State()->cityList) {
    SCOPED_TRACE(city.id);
    const Node tile = tiles[static_cast<std::size_t>(city.id)];
    EXPECT_TRUE(tile.IsClickable()) << "the tile is its button";
    if (!city.IsOwned()) {
      EXPECT_FALSE(tile.TryFind("Box/name")) << "an ownerless tile shows nothing of its city";
      continue;
    }
    ++owned;
    EXPECT_EQ(tile.Find("Box/name").Text(), city.Name());
    EXPECT_EQ(tile.Find("Box/ascription").Text(), State()->FindCountry(city.Ascription())->name);
    EXPECT_EQ(tile.Find("Box/level").Text(), "LV1");
    EXPECT_EQ(tile.Tint(), ToQColor(city.color2));
    // In a new game the capital is the current city, so the eight computer capitals must show no
    // mark although they are owned.
    EXPECT_EQ(tile.Find("select").IsActive(), city.id == CapitalId());
  }
  // This also keeps the loop honest: if every city were skipped as ownerless, none of the checks
  // above would run.
  EXPECT_EQ(owned, 9) << "the player's capital and eight computer capitals";
  PhoneShot("map");

  // Every tile can be brought into the window and pressed, the far corners included.
  for (const int corner : {0, 9, 90, 99}) EXPECT_EQ(TileMenu(corner).front(), "出征");
  PhoneShot("map_corner");

  // The whole map at once, every tile still its button.
  ASSERT_TRUE(Press("zoom"));
  PhoneShot("map_whole");
  // The capital is the current city, so its menu offers neither a march against it nor a switch to
  // it.
  EXPECT_EQ(TileMenu(CapitalId()), (std::vector<std::string>{"运输到此城市", "返回"}));
  ASSERT_TRUE(Press("zoom"));
}

TEST_F(MapTest, EachKindOfCityOffersItsMenu) {
  // The id is kept because the city stops being ownerless on the next line. The later call of
  // OwnerlessCityId() then has to find a different one.
  const int other = OwnerlessCityId();
  GiveToPlayer(other);
  ASSERT_TRUE(Press("mapBtn"));
  EXPECT_EQ(TileMenu(OwnerlessCityId()), (std::vector<std::string>{"出征", "侦察", "返回"}));
  EXPECT_EQ(TileMenu(ComputerCityId()), (std::vector<std::string>{"出征", "侦察", "返回"}));
  EXPECT_EQ(TileMenu(other), (std::vector<std::string>{"出征", "切换到此城市", "运输到此城市", "返回"}));
  EXPECT_EQ(TileMenu(CapitalId()), (std::vector<std::string>{"运输到此城市", "返回"}));
  // TileMenu closed its menu, so it is opened once more, for the picture and for the choice below.
  ASSERT_TRUE(PressRow(kTiles, static_cast<std::size_t>(other)));
  PhoneShot("map_menu");

  ASSERT_TRUE(Choose("切换到此城市"));
  Drain();
  EXPECT_EQ(State()->selectId, other);
  EXPECT_TRUE(Dialogs().empty()) << "the home scene came anew";
  ASSERT_TRUE(Press("mapBtn"));
  // The mark has moved from the capital to the new current city.
  EXPECT_TRUE(RowsAt(kTiles)[static_cast<std::size_t>(other)].Find("select").IsActive());
  // The same city offered four entries before the switch. As the current city it loses the march
  // and the switch.
  EXPECT_EQ(TileMenu(other), (std::vector<std::string>{"运输到此城市", "返回"}));
}

TEST_F(MapTest, ExpeditionsAreTransportOrWarByTodaysOwners) {
  const int capital = CapitalId();
  const int mine = OwnerlessCityId();
  GiveToPlayer(mine);
  const int theirs = ComputerCityId();
  // The list is expected in the order of sending, not by time left: 30, 48, then 5 hours. The row
  // indexes below rest on this.
  March(capital, mine, 30);
  const worlds::Expedition war = March(capital, theirs, 48);
  March(0, capital, 5);
  // A copy of the player's march under the target's country makes a fourth expedition, and leaves
  // the player's own as it was.
  AttrModel computers = *war;
  computers.countryId = CityAt(theirs).Ascription();
  State()->SendExpedition(std::move(computers));

  ASSERT_TRUE(Press("mapBtn"));
  ASSERT_TRUE(Press("attrBtn"));
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{kMap, kExpeditions}));
  ASSERT_EQ(RowsAt(kRows).size(), 3U) << "a computer's expedition is not listed";
  const std::string home = CityAt(capital).Name();
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{home, "运输", CityAt(mine).Name(), "00:00:30"}));
  // Times are shown with a game hour as a second, so 48 hours read 00:00:48.
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{home, "战争", CityAt(theirs).Name(), "00:00:48"}));
  // City 0 is a city like any other: its name, and the kind by its owner (nobody, in a new game
  // where it is not the capital).
  const std::string zeroKind = CityAt(0).Ascription() == CityAt(capital).Ascription() ? "运输" : "战争";
  EXPECT_EQ(RowTexts(2), (std::vector<std::string>{CityAt(0).Name(), zeroKind, home, "00:00:05"}));
  PhoneShot("expedition_list");
  ASSERT_TRUE(Press("Box/back"));

  // The target taken meanwhile: the same expedition is a transport the next time the list opens.
  GiveToPlayer(theirs);
  ASSERT_TRUE(Press("attrBtn"));
  // Only the city's owner changed, not the expedition, so the kind has to be worked out when the
  // list opens.
  EXPECT_EQ(RowTexts(1)[1], "运输");
}

TEST_F(MapTest, ARecallWithTenHoursLeftArrivesHomeTenHoursLater) {
  const int capital = CapitalId();
  // Picks a target that cannot be the capital: capital 12 gives 99, capital 70 gives 0.
  const int far = capital < 50 ? 99 : 0;
  const worlds::Expedition attr = March(capital, far, 10, 300);
  // Counted after the march is set up, so the 300 soldiers coming home are the whole difference
  // expected at the end.
  const std::int64_t before = CityAt(capital).GetSoldierMapCount();

  ASSERT_TRUE(Press("mapBtn"));
  ASSERT_TRUE(Press("attrBtn"));
  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"召回", "返回"}));
  ASSERT_TRUE(Choose("召回"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认召回吗？");
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
  PhoneShot("expedition_recall");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(Toasts().back(), "召回成功");
  EXPECT_EQ(RowTexts(0)[2], CityAt(capital).Name()) << "the row names the way home";
  // The test's handle and the game share one expedition, so the recall shows through it.
  EXPECT_EQ(attr->endCity, capital);
  EXPECT_EQ(attr->time, 10) << "the hours left stay";

  ASSERT_TRUE(Press("Box/back"));
  ASSERT_TRUE(Press("back"));
  StepHours(9);
  // One hour short of the ten, to catch an arrival that comes too early.
  EXPECT_EQ(State()->GetMyAttrList().size(), 1U) << "still on its way after 9 hours";
  EXPECT_EQ(CityAt(capital).GetSoldierMapCount(), before);
  StepHours(1);
  EXPECT_TRUE(State()->GetMyAttrList().empty()) << "home after 10 hours";
  EXPECT_EQ(CityAt(capital).GetSoldierMapCount(), before + 300);
}

TEST_F(MapTest, ALongListScrollsAndAnEmptyOneSaysSo) {
  ASSERT_TRUE(Press("mapBtn"));
  ASSERT_TRUE(Press("attrBtn"));
  EXPECT_TRUE(RowsAt(kRows).empty());
  EXPECT_TRUE(At("Box/empty").IsActive());
  PhoneShot("expedition_list_empty");
  ASSERT_TRUE(Press("Box/back"));

  // The targets are cities 0 to 49, with 24 to 1200 hours left. The capital may be among them, and
  // its row still counts towards the 50.
  for (int i = 0; i < 50; ++i) March(CapitalId(), i, 24 * (i + 1));
  ASSERT_TRUE(Press("attrBtn"));
  ASSERT_EQ(RowsAt(kRows).size(), 50U);
  ASSERT_TRUE(PressRow(kRows, 49, "more")) << "the last row scrolls into view";
  ASSERT_TRUE(Choose("返回"));
  PhoneShot("expedition_list_scrolled");
}

TEST_F(MapTest, ARecallToCityZeroNamesIt) {
  // City 0 is the start, so the recall makes it the target too. The other end avoids the capital:
  // 98 if that is 99.
  March(0, CapitalId() == 99 ? 98 : 99, 5);
  ASSERT_TRUE(Press("mapBtn"));
  ASSERT_TRUE(Press("attrBtn"));
  ASSERT_TRUE(PressRow(kRows, 0, "more"));
  ASSERT_TRUE(Choose("召回"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(RowTexts(0)[0], CityAt(0).Name());
  EXPECT_EQ(RowTexts(0)[2], CityAt(0).Name()) << "city 0 is a city, not \"-\"";
}

TEST_F(MapTest, TheBackKeyClosesTheTopmostPanelFirst) {
  ASSERT_TRUE(Press("mapBtn"));
  ASSERT_TRUE(Press("attrBtn"));
  PressBackKey();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kMap});
  PressBackKey();
  EXPECT_TRUE(Dialogs().empty());
  ASSERT_TRUE(Press("ranking"));
  ASSERT_TRUE(Press("politics"));
  // Politics was opened over the ranking, so two presses are needed to reach the home screen.
  PressBackKey();
  PressBackKey();
  EXPECT_TRUE(Dialogs().empty());
  ASSERT_TRUE(Press("city"));
  PressBackKey();
  EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace orvan::ui

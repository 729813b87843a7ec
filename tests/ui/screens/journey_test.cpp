// The expedition setup on the real templates: picks that leave the city at once and come back,
// the neighbour choice with its owners in colour, the checks of go in their order, the send, and
// what is held while the screen is open (a save, the home scene reloaded under it).

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "save/save_store.h"
#include "ui/screens/country_markup.h"
#include "ui/screens/journey_script.h"
#include "ui/screens/scenes_utils.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Plays the expedition setup from the first pick to the send, on a small world whose stocks,
// owners and names are set by the fixture. A pick moves out of the origin city at once, so most
// cases check both sides: what the city has left and what the screen's rows show. From there picks
// either travel with the expedition or return to the city, through back, a removal, or the loss of
// the scene, and heldPicks must end up empty. Sending takes go, its checks, and a confirmed
// question, in that order.
constexpr char kJourney[] = "dialog/journey/journeyDialog";
constexpr char kNeighbours[] = "dialog/journey/SelectCityDialog";
constexpr char kQuestion[] = "dialog/alert/DoubleDialog";
constexpr char kPickEntry[] = "list/Scroll View/Viewport/Content/";

// The origin sits in the map's top-left corner: no city above it or to its left, a computer's
// city to its right (1), an ownerless one below (10), and city 3 three steps away.
constexpr int kOrigin = 0;
constexpr int kComputersCity = 1;
constexpr int kOwnerlessCity = 10;
constexpr int kThreeStepsAway = 3;

class JourneyTest : public UiHarness {
 protected:
  JourneyTest() {
    stage_.Window().resize(450, 800);  // the phone-sized window
    StartNewGame("大汉");
    EXPECT_TRUE(Press("Holder/SubmitBox/success"));  // the first-visit hint
    // Held to the end of the constructor, so the whole world below is set up under one lock.
    GameStateLock lock;
    StatePtr state = State();
    CityModel& origin = state->City(kOrigin);
    origin.ChangeOwner(kPlayerCountryId);
    origin.Rename("北城");
    origin.golds = 500;
    origin.soldierMap.clear();
    // The archers' stack is deliberately empty: the add-all case needs a stack of 0 to show that
    // such stacks are taken too.
    for (const auto& [name, count] : {std::pair{"一级步兵", 100}, std::pair{"一级弓兵", 0}}) {
      worlds::Garrison(origin, worlds::Stack(name, 1, count));
    }
    origin.warehouse.clear();
    origin.AddProp(Common::kFood, 200);
    origin.generalList.clear();
    // Kept as a member so that cases can compare serials and prove that this very general came
    // back or marched, not another with the same name.
    general_ = GeneralModel();
    general_.name = "赵云";
    general_.hp = 80;
    general_.maxHp = 100;
    general_.command = 12;
    general_.buff = 50;
    origin.generalList.push_back(general_);
    state->selectId = kOrigin;

    computerId_ = state->countryMap.begin()->first;
    CityModel& east = state->City(kComputersCity);
    east.ChangeOwner(computerId_);
    east.Rename("东城");
    east.color2 = Computer().color2;
    CityModel& south = state->City(kOwnerlessCity);
    south.ChangeOwner(kNobody);
    south.Rename("南城");
  }

  CityModel& Origin() { return State()->City(kOrigin); }
  const CountryModel& Computer() const { return *State()->FindCountry(computerId_); }
  // The origin must have a stack of this name, as the result of Find is used unchecked. A stack
  // picked down to nothing is still found and counts 0.
  std::int64_t InCity(const std::string& stack) { return Origin().soldierMap.Find(stack)->count; }
  std::int64_t FoodInCity() { return Origin().GetFoods(); }
  // An empty string stands for no toast, so a missing message fails the comparison instead of
  // calling back() on an empty vector.
  std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }

  // The ASSERT macros return from the function they stand in, so these helpers return void, and a
  // failure ends the helper and fails the test while the calling case runs on.
  void OpenFromHome() {
    ASSERT_TRUE(Press("journey"));
    ASSERT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  }
  // `count` is added to what is already picked from that stack: 30 and then 20 give one row of 50.
  // The entry and the row are both addressed by the stack's name.
  void PickSoldiers(const std::string& stack, int count) {
    ASSERT_TRUE(Press("addSoldier"));
    ASSERT_TRUE(Press(kPickEntry + stack));
    ASSERT_TRUE(Type("Box/InputField", std::to_string(count)));
    ASSERT_TRUE(Press("Box/submit"));
  }
  void PickFood(int count) {
    ASSERT_TRUE(Press("addProp"));
    ASSERT_TRUE(Press(kPickEntry + std::string(Common::kFood)));
    ASSERT_TRUE(Type("Box/InputField", std::to_string(count)));
    ASSERT_TRUE(Press("Box/submit"));
  }
  // No amount is asked for: a general is taken whole as soon as the entry is pressed.
  void PickGeneral(const std::string& name) {
    ASSERT_TRUE(Press("addGeneral"));
    ASSERT_TRUE(Press(kPickEntry + name));
  }
  // Takes text rather than a number so that empty, non-numeric and oversized input can be typed as
  // well.
  void EnterGold(const std::string& text) {
    ASSERT_TRUE(Press("AddCost"));
    ASSERT_TRUE(Type("list/InputField", text));
    ASSERT_TRUE(Press("list/submit"));
  }
  // `side` is the button's node name, such as RightCity, not the name of the city it shows.
  void ChooseNeighbour(const std::string& side) {
    ASSERT_TRUE(Press("selectCity"));
    ASSERT_TRUE(Press("Box/cityList/" + side));
  }
  // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
  // Drain then lets the work they caused finish before the caller looks at the dialogs.
  void PressBackKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage_.Window(), &press);
    QCoreApplication::sendEvent(&stage_.Window(), &release);
    Drain();
  }
  int RowsOf(const std::string& box) { return static_cast<int>(At(box).Children().size()); }

  GeneralModel general_;
  int computerId_ = 0;
};

TEST_F(JourneyTest, PicksLeaveTheCityAtOnceAndBackGivesThemAllBack) {
  OpenFromHome();
  PickSoldiers("一级步兵", 30);
  EXPECT_EQ(InCity("一级步兵"), 70) << "taken off the city's stack at once";
  PickSoldiers("一级步兵", 20);
  EXPECT_EQ(InCity("一级步兵"), 50);
  EXPECT_EQ(RowsOf("soldierListBox"), 1) << "one working stack for both picks";
  EXPECT_EQ(TextAt("soldierListBox/一级步兵/count"), "50");
  PickFood(40);
  EXPECT_EQ(FoodInCity(), 160);
  EXPECT_EQ(TextAt("propListBox/粮食/count"), "40");
  PickGeneral("赵云");
  EXPECT_TRUE(Origin().generalList.empty());
  EXPECT_EQ(TextAt("generalListBox/赵云/hp"), "80/100");
  EXPECT_EQ(TextAt("generalListBox/赵云/command"), "12");
  EXPECT_EQ(TextAt("generalListBox/赵云/buff"), "0.5%") << "buff 50 shows 0.5%";
  Shot("journey_picked");

  ASSERT_TRUE(Press("back"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(InCity("一级步兵"), 100);
  EXPECT_EQ(FoodInCity(), 200);
  EXPECT_EQ(worlds::Serials(Origin().generalList), worlds::Serials({general_}));
  EXPECT_TRUE(State()->heldPicks.empty());
}

TEST_F(JourneyTest, TheBackKeyLeavesTheNeighbourChoiceThenTheScreenGivingThePicksBack) {
  OpenFromHome();
  PickSoldiers("一级步兵", 30);
  ASSERT_TRUE(Press("selectCity"));
  PressBackKey();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  // The first press closed just the neighbour choice and kept the picks; this one closes the
  // screen itself and returns the 30 soldiers to the 70 left in the city.
  PressBackKey();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(InCity("一级步兵"), 100);
}

TEST_F(JourneyTest, ARemovedPickGoesBackAloneAfterItsQuestion) {
  OpenFromHome();
  PickSoldiers("一级步兵", 30);
  PickFood(40);
  PickGeneral("赵云");
  struct Case {
    std::string more;
    std::string question;
    std::string box;
  };
  for (const Case& c :
       std::vector<Case>{{"soldierListBox/一级步兵/more", "确定取消当前兵种吗？", "soldierListBox"},
                         {"propListBox/粮食/more", "确定取消当前物资吗？", "propListBox"},
                         {"generalListBox/赵云/more", "确定取消赵云吗？", "generalListBox"}}) {
    ASSERT_TRUE(Press(c.more));
    EXPECT_EQ(TextAt("Holder/Message/Text"), c.question);
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(RowsOf(c.box), 0) << c.box;
  }
  // Checked after all three removals: 70 + 30 soldiers, 160 + 40 food and the one general are home
  // again, though the screen was never closed.
  EXPECT_EQ(InCity("一级步兵"), 100);
  EXPECT_EQ(FoodInCity(), 200);
  EXPECT_EQ(Origin().generalList.size(), 1U);
}

TEST_F(JourneyTest, AddAllTakesEveryStackAlsoTheEmptyOnesAndEveryGeneral) {
  OpenFromHome();
  ASSERT_TRUE(Press("addAllSoldier"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认一键全部上阵吗？");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(TextAt("soldierListBox/一级步兵/count"), "100");
  EXPECT_EQ(TextAt("soldierListBox/一级弓兵/count"), "0");
  EXPECT_EQ(InCity("一级步兵"), 0);
  ASSERT_TRUE(Press("addAllGeneral"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(RowsOf("generalListBox"), 1);
  EXPECT_TRUE(Origin().generalList.empty());
}

TEST_F(JourneyTest, TheNeighbourChoiceShowsOwnersInBoldColourAndHidesSidesTheMapLacks) {
  OpenFromHome();
  ASSERT_TRUE(Press("selectCity"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kJourney, kNeighbours}));
  EXPECT_FALSE(At("Box/cityList/TopCity").IsActive()) << "no row above the first";
  EXPECT_FALSE(At("Box/cityList/LeftCity").IsActive()) << "no column left of the first";
  EXPECT_EQ(TextAt("Box/cityList/BottomCity"), "南城 &lt;无&gt;");
  // Kept to compare with the target line later, which must show the same styled label and keep it
  // when the choice is left with back.
  const std::string east = TextAt("Box/cityList/RightCity");
  EXPECT_EQ(east.find("<color="), std::string::npos) << "never the raw markup: " << east;
  // The angle brackets around the owner are escaped so that they show as characters, while the
  // font and bold tags are real markup. The first group catches the colour, the second the
  // country's name.
  const QRegularExpression styled(R"re(^东城 &lt;<font color="(#[0-9a-f]{6})"><b>(.+)</b></font>&gt;$)re");
  const QRegularExpressionMatch match = styled.match(QString::fromStdString(east));
  ASSERT_TRUE(match.hasMatch()) << east;
  EXPECT_EQ(match.captured(2).toStdString(), Computer().name);
  const QColor shown(match.captured(1));
  const QColor country = ToQColor(Computer().color2);
  // Only the hue is compared, since darkening changes the lightness. hslHueF runs from 0 to 1, so
  // 0.02 allows about 7 degrees of the colour circle.
  EXPECT_NEAR(shown.hslHueF(), country.hslHueF(), 0.02)
      << "the country's own colour, darkened to read on paper";
  Shot("journey_neighbours");

  ASSERT_TRUE(Press("Box/cityList/RightCity"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  EXPECT_EQ(TextAt("cityTv"), east) << "the target shows the button's label";

  ASSERT_TRUE(Press("selectCity"));
  ASSERT_TRUE(Press("Box/back"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  EXPECT_EQ(TextAt("cityTv"), east) << "back chooses nothing";
}

TEST_F(JourneyTest, TheChecksOfGoComeInTheirOrder) {
  OpenFromHome();
  ASSERT_TRUE(Press("go"));
  EXPECT_EQ(LastToast(), "请选择目的地");
  ChooseNeighbour("BottomCity");
  ASSERT_TRUE(Press("go"));
  EXPECT_EQ(LastToast(), "必须携带一个选项");
  PickGeneral("赵云");
  ASSERT_TRUE(Press("go"));
  EXPECT_EQ(LastToast(), "必须携带一个选项") << "generals alone are not enough";

  struct GoldCase {
    std::string typed;
    std::string toast;
  };
  // The city has 500, so 501 is the first amount refused for lack of gold. The last entry does not
  // fit in 64 bits, and must still be answered as too much, not as something other than an
  // integer.
  for (const GoldCase& c : std::vector<GoldCase>{{"", "铜钱数不能为空"},
                                                 {"abc", "铜钱数必须是整数"},
                                                 {"0", "携带铜钱数必须大于0"},
                                                 {"501", "当前城池铜钱不足"},
                                                 {"99999999999999999999", "当前城池铜钱不足"}}) {
    EnterGold(c.typed);
    EXPECT_EQ(LastToast(), c.toast) << "typed " << c.typed;
    EXPECT_EQ(TextAt("costTv"), "") << "nothing noted for " << c.typed;
  }
  EnterGold("300");
  EXPECT_EQ(TextAt("costTv"), "300");
  {
    GameStateLock lock;
    // The 300 noted earlier were covered when typed, so go has to compare them with the city's
    // gold again.
    Origin().golds = 200;  // spent meanwhile
  }
  ASSERT_TRUE(Press("go"));
  EXPECT_EQ(LastToast(), "资金不足");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kJourney}) << "the screen stays as it was";

  {
    GameStateLock lock;
    Origin().golds = 500;
  }
  ASSERT_TRUE(Press("go"));
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{kJourney, kQuestion}));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "出征需00:00:24,是否确定?\n注:攻击国家将直接宣战");
  {
    GameStateLock lock;
    // The third look at the gold, made when the question is answered: 100 no longer cover the 300.
    // Its toast differs from the one go gives, which tells the two checks apart.
    Origin().golds = 100;  // spent between the question and the answer
  }
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_EQ(LastToast(), "铜钱不足");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  EXPECT_EQ(RowsOf("generalListBox"), 1) << "everything stays picked";
  EXPECT_TRUE(State()->attrList.empty());
}

TEST_F(JourneyTest, SendingAgainstAComputersCityMakesItsCountryHostileAtOnce) {
  OpenFromHome();
  ChooseNeighbour("RightCity");
  PickSoldiers("一级步兵", 60);
  PickGeneral("赵云");
  EnterGold("100");
  ASSERT_TRUE(Press("go"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_TRUE(Dialogs().empty()) << "the send closes the screen";
  EXPECT_TRUE(Computer().enemy) << "before the army arrives";
  ASSERT_EQ(State()->attrList.size(), 1U);
  const AttrModel& sent = State()->attrList.back();
  EXPECT_EQ(sent.startCity, kOrigin);
  EXPECT_EQ(sent.endCity, kComputersCity);
  EXPECT_EQ(sent.cost, 100);
  // One step of march takes 24, the same value the question shows as 00:00:24.
  EXPECT_EQ(sent.time, 24);
  EXPECT_EQ(sent.countryId, kPlayerCountryId);
  EXPECT_EQ(sent.soldierList.Find("一级步兵")->count, 60);
  EXPECT_EQ(worlds::Serials(sent.generalList), worlds::Serials({general_}));
  EXPECT_EQ(Origin().golds, 400);
  EXPECT_EQ(InCity("一级步兵"), 40);
  EXPECT_TRUE(State()->heldPicks.empty());
}

TEST_F(JourneyTest, OpenedFromTheMapWithAFarTargetAsksForThreeStepsOfMarch) {
  const CityHandle far(State(), kThreeStepsAway);
  {
    GameStateLock lock;
    // Owned by the player, so that the send is a move between own cities and must leave the
    // computer's country at peace.
    far->ChangeOwner(kPlayerCountryId);
  }
  // The target comes with the call, so the neighbour choice is skipped; it could not offer a city
  // three steps away.
  ScenesUtils::Showjourney(far);
  ASSERT_EQ(Dialogs(), std::vector<std::string>{kJourney});
  EXPECT_EQ(TextAt("cityTv"), far->Name());
  PickFood(50);
  // Food alone satisfies the rule of carrying something, and no gold has to be entered. Three
  // steps of 24 make 72, shown as 00:01:12.
  ASSERT_TRUE(Press("go"));
  EXPECT_EQ(TextAt("Holder/Message/Text"), "出征需00:01:12,是否确定?\n注:攻击国家将直接宣战");
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_EQ(State()->attrList.size(), 1U);
  EXPECT_EQ(State()->attrList.back().time, 72);
  EXPECT_FALSE(Computer().enemy) << "a send to the player's own city starts no war";
}

TEST_F(JourneyTest, ASaveTakenWhilePicksAreHeldCountsThemInTheirCity) {
  OpenFromHome();
  PickSoldiers("一级步兵", 30);
  PickFood(40);
  PickGeneral("赵云");
  ASSERT_TRUE(SaveStore::SaveGame());

  std::ifstream file(SaveStore::SavePath(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Reads the file into a state of its own, so the running game is not replaced and both can be
  // compared: the save must hold 70 + 30 soldiers and 160 + 40 food.
  const LoadResult saved = SaveStore::ReadSaveToPlay(text.str());
  ASSERT_TRUE(saved) << saved.error();
  const CityModel& savedOrigin = saved.value()->City(kOrigin);
  EXPECT_EQ(savedOrigin.soldierMap.Find("一级步兵")->count, 100);
  EXPECT_EQ(savedOrigin.GetFoods(), 200);
  ASSERT_EQ(savedOrigin.generalList.size(), 1U);
  EXPECT_EQ(savedOrigin.generalList.front().name, "赵云");

  EXPECT_EQ(InCity("一级步兵"), 70) << "the running game keeps them picked";
  EXPECT_EQ(TextAt("soldierListBox/一级步兵/count"), "30");
  ASSERT_TRUE(Press("back"));
  // Had the save put the picks back into the running city as well, back would bring it to 130.
  EXPECT_EQ(InCity("一级步兵"), 100) << "given back once, not twice";
  EXPECT_EQ(FoodInCity(), 200);
}

TEST_F(JourneyTest, APickedDraftDroppedWithTheHomeSceneGivesItsPicksBack) {
  OpenFromHome();
  PickSoldiers("一级步兵", 30);
  PickGeneral("赵云");
  // The scene goes away without back being pressed, so the picks must be returned by the loss of
  // the screen alone.
  stage_.LoadScene("Home");  // switching the current city reopens the home scene
  Drain();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(InCity("一级步兵"), 100);
  EXPECT_EQ(Origin().generalList.size(), 1U);
  EXPECT_TRUE(State()->heldPicks.empty());
}

// Whether the text at `element` shows whole within its box.
bool ShowsWhole(const Node& element) {
  QQuickItem* text = element.TextElement().Item();
  // Compares the width the laid-out text needs with the width of its box, allowing half a pixel
  // for rounding. An element without text counts as not shown.
  return text != nullptr && text->property("contentWidth").toDouble() <= text->width() + 0.5;
}

// Whether the list whose column is `column` is longer than its view, so it scrolls.
bool Scrolls(const Node& column) {
  // Qt Quick puts what a Flickable scrolls under its content item, so the view is two parents up
  // from the column. `column` must therefore sit directly inside that content item.
  QQuickItem* view = column.Item()->parentItem()->parentItem();
  return view->property("contentHeight").toDouble() > view->height();
}

TEST_F(JourneyTest, AFullSetupFitsThePhoneWindowAndItsLongListsScroll) {
  {
    GameStateLock lock;
    CityModel& origin = Origin();
    origin.golds = 9999999999;
    // The LL suffixes give the three pairs one type, also for the small 5; with mixed types the
    // braced list would not compile. The two large counts are beyond 32 bits and make the widest
    // texts.
    for (const auto& [name, count] : {std::pair{"一级步兵", 1234567890LL},
                                      std::pair{"二级弓兵", 9876543210LL}, std::pair{"三级骑兵", 5LL}}) {
      worlds::Garrison(origin, worlds::Stack(name, 1, count));
    }
    // With the fixture's own general these make five rows, enough to outgrow the list's view. A
    // buff of 1234 is shown with both decimals, as 12.34%.
    for (const char* name : {"诸葛孔明", "司马仲达", "周公瑾", "陆伯言"}) {
      origin.generalList.push_back(worlds::General(name).Hp(9999, 9999).Command(100).Buff(1234));
    }
  }
  OpenFromHome();
  ChooseNeighbour("RightCity");
  // All the gold the city has, which is allowed: an amount is refused only when it exceeds the
  // stock.
  EnterGold("9999999999");
  ASSERT_TRUE(Press("addAllSoldier"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  PickFood(200);
  ASSERT_TRUE(Press("addAllGeneral"));
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  Drain();
  Shot("journey_full");

  EXPECT_TRUE(Scrolls(At("soldierListBox")));
  EXPECT_TRUE(Scrolls(At("generalListBox")));
  for (const char* path :
       {"cityTv", "costTv", "soldierListBox/二级弓兵/count", "soldierListBox/一级步兵/name",
        "generalListBox/诸葛孔明/name", "generalListBox/诸葛孔明/hp", "generalListBox/诸葛孔明/buff"}) {
    EXPECT_TRUE(ShowsWhole(At(path))) << path << " shows " << TextAt(path);
  }
  EXPECT_EQ(TextAt("generalListBox/诸葛孔明/buff"), "12.34%");

  ASSERT_TRUE(Press("go"));
  Shot("journey_go_question");
}

}  // namespace
}  // namespace orvan::ui

// Every screen and dialog takes every press inside it. Each one is opened from each of its openers
// (the home screen's buttons and goals panel, the menus of the city list, the map and the war room,
// the screens' own buttons, the title and the end of a lost game)
// and tapped over a grid of the window: every tap must be taken by it, never by a layer beneath,
// such as the city list under the transport screen opened from it, whose menu would open a second
// transport screen.

#include <QPointer>
#include <ostream>
#include <string>
#include <vector>

#include "actions/battle_report.h"
#include "map_screens_fixture.h"
#include "ui/dialogs/alert.h"

namespace orvan::ui {
namespace {

constexpr char kMenu[] = "list/Scroll View/Viewport/Content/";
// Steps that are not presses: the title scene instead of the home screen, a battle's report and
// a message box, which the clock thread's rules open.
constexpr char kTitleScene[] = "@title";
constexpr char kBattleReport[] = "@report";
constexpr char kMessageBox[] = "@message";
// The end of a lost game instead of the home screen, and the phone's back key there.
constexpr char kEndScene[] = "@end";
constexpr char kBackKey[] = "@backKey";
// The goals panel of the home screen, brought back first if a tap on the list closed the goals.
constexpr char kGoalsPanel[] = "@goals";
// The player's capital and their second city on the map, and a computer's city, as tiles.
constexpr char kCapitalTile[] = "@capitalTile";
constexpr char kSecondTile[] = "@secondTile";
constexpr char kComputerTile[] = "@computerTile";
// Window points between two taps: a grid over the phone-sized window, and the heading of the
// transport screen, which once let its press through to the city list.
constexpr double kGridStep = 36;
const QPointF kTransportHeading(350, 137);

struct Opening {
  std::string name;
  std::vector<std::string> steps;
  std::string shows;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

std::string Entry(const std::string& text) { return kMenu + text; }
// The war room's rows, soonest first: the player's own march, then the hostile army.
std::string WarRoomRow(int number) {
  return "Box/Scroll View/Viewport/Content/#" + std::to_string(number) + "/more";
}
constexpr int kOwnMarchRow = 1;
constexpr int kHostileRow = 2;

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> openings = {
      {"Build", {"build"}, "dialog/build/buildDialog"},
      {"BuildChoice", {"build", "listBox/emptyItem#1"}, "dialog/alert/build/BuildAlertDialog"},
      {"BuildLevelUp", {"build", "upLevel"}, "dialog/alert/DoubleDialog"},
      {"General", {"general"}, "dialog/general/generalDialog"},
      {"GeneralRecruit", {"general", "recruit"}, "dialog/alert/SelectDialog"},
      {"Soldier", {"soldier"}, "dialog/soldier/soldierDialog"},
      {"SoldierTraining", {"soldier", "createSoldier"}, "dialog/alert/soldier/soldierCreateDialog"},
      {"Defense", {"defense"}, "dialog/defense/defenseDialog"},
      {"DefenseMenu", {"defense", "wallMore"}, "dialog/alert/SelectDialog"},
      {"Warehouse", {"warehouse"}, "dialog/warehouse/warehouseDialog"},
      {"WorkshopQueue", {"warehouse", "createProp"}, "dialog/alert/warehouse/warehouseCreateDialog"},
      {"WorkshopProducts",
       {"warehouse", "createProp", "Box/build"},
       "dialog/alert/warehouse/warehouseCreateListDialog"},
      {"CityList", {"city"}, "dialog/city/cityDialog"},
      {"CityListMenu", {"city", "listBox/tempItem#1/more"}, "dialog/alert/SelectDialog"},
      {"CityListRename", {"city", "listBox/tempItem#1/more", Entry("改名")}, "dialog/alert/InputDialog"},
      {"CityListTransport",
       {"city", "listBox/tempItem#1/more", Entry("运输到此城市")},
       "dialog/map/TransportDialog"},
      {"TransportRowMenu",
       {"city", "listBox/tempItem#1/more", Entry("运输到此城市"), "listBox/tempItem#1/more"},
       "dialog/alert/SelectDialog"},
      {"TransportSlider",
       {"city", "listBox/tempItem#1/more", Entry("运输到此城市"), "listBox/tempItem#1/more",
        Entry("添加铜钱")},
       "dialog/alert/SliderDialog"},
      {"TransportQuestion",
       {"city", "listBox/tempItem#1/more", Entry("运输到此城市"), "allGoods"},
       "dialog/alert/DoubleDialog"},
      {"Map", {"mapBtn"}, "dialog/map/mapDialog"},
      {"MapMenu", {"mapBtn", kCapitalTile}, "dialog/alert/SelectDialog"},
      {"MapTransport", {"mapBtn", kCapitalTile, Entry("运输到此城市")}, "dialog/map/TransportDialog"},
      {"MapTransportRowMenu",
       {"mapBtn", kCapitalTile, Entry("运输到此城市"), "listBox/tempItem#1/more"},
       "dialog/alert/SelectDialog"},
      {"MapExpedition", {"mapBtn", kSecondTile, Entry("出征")}, "dialog/journey/journeyDialog"},
      {"MapExpeditionList", {"mapBtn", "attrBtn"}, "dialog/map/AttrListDialog"},
      {"Journey", {"journey"}, "dialog/journey/journeyDialog"},
      {"JourneyTarget", {"journey", "selectCity"}, "dialog/journey/SelectCityDialog"},
      {"JourneySoldiers", {"journey", "addSoldier"}, "dialog/alert/SelectDialogBack"},
      {"JourneyGold", {"journey", "AddCost"}, "dialog/alert/InputNumberDialog"},
      {"Ranking", {"ranking"}, "dialog/ranking/rankingDialog"},
      {"Politics", {"ranking", "politics"}, "dialog/ranking/politicsDialog"},
      {"Trend", {"ranking", "trend"}, "dialog/ranking/trendDialog"},
      {"Settings", {"setting"}, "dialog/setting/settingDialog"},
      {"SettingsHelp", {"setting", "Box/help"}, "dialog/setting/HelpDialog"},
      {"SettingsAgreement", {"setting", "Box/yh"}, "dialog/setting/WebTextDialog"},
      {"SettingsQuit", {"setting", "Box/exit"}, "dialog/alert/DoubleDialog"},
      {"GoldOffer", {"bag"}, "dialog/alert/DoubleDialog"},
      {"GoldVideo", {"bag", "Holder/SubmitBox/success"}, "ads/RewardVideo"},
      {"WarRoom", {"warRoom"}, "dialog/warroom/warRoomDialog"},
      {"WarRoomRecall", {"warRoom", WarRoomRow(kOwnMarchRow)}, "dialog/alert/DoubleDialog"},
      {"WarRoomAnswer", {"warRoom", WarRoomRow(kHostileRow)}, "dialog/alert/SelectDialog"},
      {"WarRoomTransport",
       {"warRoom", WarRoomRow(kHostileRow), Entry("运输到此城市")},
       "dialog/map/TransportDialog"},
      {"WarRoomReinforce",
       {"warRoom", WarRoomRow(kHostileRow), Entry("增援此城")},
       "dialog/journey/journeyDialog"},
      {"MapScoutQuestion", {"mapBtn", kComputerTile, Entry("侦察")}, "dialog/alert/DoubleDialog"},
      {"MapScoutReport",
       {"mapBtn", kComputerTile, Entry("侦察"), "Holder/SubmitBox/success"},
       "dialog/map/scoutDialog"},
      {"MapScoutReread",
       {"mapBtn", kComputerTile, Entry("侦察"), "Holder/SubmitBox/success", "back", kComputerTile,
        Entry("查看侦察")},
       "dialog/map/scoutDialog"},
      {"GoalsList", {kGoalsPanel}, "dialog/goals/goalsDialog"},
      {"BattleReport", {kBattleReport}, "dialog/journey/attrLog"},
      {"MessageBox", {kMessageBox}, "dialog/alert/SimpleDIalog"},
      {"NewGame", {kTitleScene, "newGame"}, "dialog/alert/NewGameDialog"},
      {"TitleAgreement", {kTitleScene, "yh"}, "dialog/setting/WebTextDialog"},
      {"TitleAbout", {kTitleScene, "about"}, "dialog/alert/SimpleDIalog"},
      {"EndNewGame", {kEndScene, "newGame"}, "dialog/alert/NewGameDialog"},
      {"EndQuit", {kEndScene, "quit"}, "dialog/alert/DoubleDialog"},
      {"EndBackKey", {kEndScene, kBackKey}, "dialog/alert/DoubleDialog"},
  };
  return openings;
}

class PressesStayTest : public MapScreensTest, public ::testing::WithParamInterface<Opening> {
 protected:
  PressesStayTest() : capital_(CapitalId()), second_(OwnerlessCityId()), computer_(ComputerCityId()) {
    GiveToPlayer(second_);
    {
      GameStateLock lock;
      CityAt(second_).golds = 500;
      CityAt(capital_).golds = 100000;  // scouts again each time a tap closes the report
    }
    // The war room's two kinds of row: a march of the player's and a computer's army on the
    // second city, which the war room offers to reinforce.
    March(capital_, computer_, 5);
    worlds::Expedition hostile = March(computer_, second_, 60);
    GameStateLock lock;
    hostile->countryId = CityAt(computer_).Ascription();
  }

  // Takes the steps of the opening from the home screen, or from the title scene.
  ::testing::AssertionResult OpenScreen() {
    const Opening& opening = GetParam();
    for (const std::string& step : opening.steps) {
      if (auto done = TakeStep(step); !done) return done << " (step " << step << ")";
    }
    const Node top = driver_.Topmost();
    if (Stage::TemplateOf(top) != opening.shows)
      return ::testing::AssertionFailure()
             << "on top: " << Stage::TemplateOf(top) << ", not " << opening.shows;
    screen_ = top.Item();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult TakeStep(const std::string& step) {
    if (step == kTitleScene || step == kEndScene) {
      Open(step == kTitleScene ? "Main" : "End");
      return ::testing::AssertionSuccess();
    }
    if (step == kGoalsPanel) {
      {
        GameStateLock lock;
        State()->goalsClosed.set = false;
      }
      Advance(0.6);  // the home screen's refresh shows the panel again
      return Press("goals");
    }
    if (step == kBackKey) {
      PressBackKey();
    } else if (step == kBattleReport) {
      Alert::ShowAttrLogDialog(BattleReport{});
    } else if (step == kMessageBox) {
      Alert::ShowSimpleDialog("", "消息");
    } else if (step == kCapitalTile || step == kSecondTile || step == kComputerTile) {
      return PressRow("listBox", static_cast<std::size_t>(TileOf(step)));
    } else {
      return Press(step);
    }
    Drain();
    return ::testing::AssertionSuccess();
  }

  int TileOf(const std::string& step) const {
    if (step == kCapitalTile) return capital_;
    return step == kSecondTile ? second_ : computer_;
  }

  // The screen's index among the driver's layers, -1 once it is gone.
  int ScreenLayer() const {
    const std::vector<Node> layers = driver_.Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (layers[i].Item() == screen_) return static_cast<int>(i);
    }
    return -1;
  }
  // The template paths of the layers beneath the screen, the scene's name first, toasts aside.
  std::vector<std::string> Beneath() const {
    std::vector<std::string> beneath{stage_.SceneName()};
    const std::vector<Node> layers = driver_.Layers();
    for (int i = 1; i < ScreenLayer(); ++i) {
      const std::string path = Stage::TemplateOf(layers[static_cast<std::size_t>(i)]);
      if (path != kToastTemplate) beneath.push_back(path);
    }
    return beneath;
  }
  // Back to the screen on top as it was opened: what a tap opened over it goes, and a screen that
  // a tap closed (its back button) is opened again.
  ::testing::AssertionResult Restore() {
    const int layer = ScreenLayer();
    const std::vector<Node> layers = driver_.Layers();
    const std::size_t keep = layer < 0 ? 1 : static_cast<std::size_t>(layer) + 1;
    for (std::size_t i = layers.size(); i > keep; --i) Alert::Dismiss(layers[i - 1]);
    Drain();
    if (layer >= 0) return ::testing::AssertionSuccess();
    const std::string& first = GetParam().steps.front();
    const std::string scene = first == kTitleScene ? "Main" : first == kEndScene ? "End" : "Home";
    if (stage_.SceneName() != scene) Open(scene);
    return OpenScreen();
  }

  // The heading of the transport screen first, then a grid over the screen's area.
  std::vector<QPointF> Taps() const {
    const QRectF area = screen_->mapRectToScene(QRectF(QPointF(0, 0), screen_->size()));
    std::vector<QPointF> taps{kTransportHeading};
    for (double y = area.top() + kGridStep / 2; y < area.bottom(); y += kGridStep) {
      for (double x = area.left() + kGridStep / 2; x < area.right(); x += kGridStep) taps.emplace_back(x, y);
    }
    return taps;
  }

  const int capital_;
  const int second_;
  const int computer_;
  QPointer<QQuickItem> screen_;
};

TEST_P(PressesStayTest, EveryTapIsTakenByTheScreenOnTop) {
  ASSERT_TRUE(OpenScreen());
  const std::vector<std::string> beneath = Beneath();
  const std::vector<QPointF> taps = Taps();
  EXPECT_GT(taps.size(), 200U) << "the grid covers the window";
  for (const QPointF& at : taps) {
    const int layer = ScreenLayer();
    ASSERT_GE(layer, 0);
    const UiDriver::Tapped tapped = driver_.TapAt(at);
    ASSERT_EQ(tapped.layer, layer) << "the tap at (" << at.x() << ", " << at.y() << ") went to "
                                   << (tapped.layer < 0
                                           ? "nothing"
                                           : tapped.layerTemplate + " at \"" + tapped.element + "\"");
    ASSERT_TRUE(Restore());
    ASSERT_EQ(Beneath(), beneath) << "nothing beneath the screen changed";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreenFromEachOpener, PressesStayTest, ::testing::ValuesIn(Openings()),
                         [](const ::testing::TestParamInfo<Opening>& opening) { return opening.param.name; });

// A toast is no dialog: while it shows, the screen beneath takes the taps, wherever it lies.
class ToastTapTest : public MapScreensTest {};

TEST_F(ToastTapTest, TheScreenBeneathAToastTakesTheTaps) {
  Alert::ShowToast("保存成功");
  ASSERT_TRUE(Press("city"));
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/city/cityDialog"});
  Alert::ShowToast("修改成功");
  Drain();
  const Node back = At("back");
  const QPointF middle =
      back.Item()->mapToScene(QPointF(back.Item()->width() / 2, back.Item()->height() / 2));
  EXPECT_EQ(driver_.TapAt(middle).layerTemplate, "dialog/city/cityDialog");
  EXPECT_TRUE(Dialogs().empty()) << "its back button closed the city list";
}

}  // namespace
}  // namespace orvan::ui

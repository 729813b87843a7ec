// Every screen and dialog takes every press inside it. Each one is opened from each of its openers
// (the home screen's buttons, the menus of the city list and the map, the screens' own buttons)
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
// The player's capital and their second city on the map, as tiles.
constexpr char kCapitalTile[] = "@capitalTile";
constexpr char kSecondTile[] = "@secondTile";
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
      {"BattleReport", {kBattleReport}, "dialog/journey/attrLog"},
      {"MessageBox", {kMessageBox}, "dialog/alert/SimpleDIalog"},
      {"NewGame", {kTitleScene, "newGame"}, "dialog/alert/NewGameDialog"},
      {"TitleAgreement", {kTitleScene, "yh"}, "dialog/setting/WebTextDialog"},
      {"TitleAbout", {kTitleScene, "about"}, "dialog/alert/SimpleDIalog"},
  };
  return openings;
}

class PressesStayTest : public MapScreensTest, public ::testing::WithParamInterface<Opening> {
 protected:
  PressesStayTest() : capital_(CapitalId()), second_(OwnerlessCityId()) {
    GiveToPlayer(second_);
    GameStateLock lock;
    CityAt(second_).golds = 500;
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
    if (step == kTitleScene) {
      Open("Main");
      return ::testing::AssertionSuccess();
    }
    if (step == kBattleReport) {
      Alert::ShowAttrLogDialog(BattleReport{});
    } else if (step == kMessageBox) {
      Alert::ShowSimpleDialog("", "消息");
    } else if (step == kCapitalTile || step == kSecondTile) {
      return PressRow("listBox", static_cast<std::size_t>(step == kCapitalTile ? capital_ : second_));
    } else {
      return Press(step);
    }
    Drain();
    return ::testing::AssertionSuccess();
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
    const std::string scene = GetParam().steps.front() == kTitleScene ? "Main" : "Home";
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

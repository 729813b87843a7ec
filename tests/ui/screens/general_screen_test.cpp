// The general screen on its real template: the rows with their star pictures, the three paid
// grades of recruitment up to thirty generals, and the top grade through a watched advertisement.

#include <QQuickItem>

#include "ads/ad_utils.h"
#include "city_screen_fixture.h"
#include "model/general_model.h"
#include "ui/screens/general_script.h"

namespace orvan::ui {
namespace {

// Drives the recruitment screen by pressing its buttons, then compares what its rows show with the
// capital's general list. The helpers change that list directly under GameStateLock, either before
// the screen opens or with a ShowList afterwards where a row must show the change. Recruit walks
// from the screen through the menu to one grade and stops there, so the case itself answers what
// follows: a price question for a paid grade, a video for the top one, or a notice when the city
// is full.
constexpr char kGeneralScreen[] = "dialog/general/generalDialog";
constexpr char kEntries[] = "list/Scroll View/Viewport/Content/";

class GeneralScreenTest : public CityScreenTest {
 protected:
  GeneralScreenTest() { HomeOfANewGame(); }

  // `buff` counts hundredths of a percent, so 1250 reads as 12.5% in a row. The city stores its
  // own copy: changing the returned general does not change the one in the list.
  GeneralModel AddGeneral(const std::string& name, int star, double buff) const {
    GeneralModel general;
    general.name = name;
    general.level = 3;
    general.age = 27;
    general.hp = 80;
    general.maxHp = 120;
    general.command = 95;
    general.buff = buff;
    general.star = star;
    GameStateLock lock;
    Capital().generalList.push_back(general);
    return general;
  }
  // `count` is the size to reach, not the number to add; generals already there stay, and a city
  // with that many or more is left alone. Stars run from 1 to 5 and start over: index 4 gets 5
  // stars, index 5 gets 1 star and a buff of 500.
  void FillWithGenerals(std::size_t count) const {
    for (std::size_t i = Capital().generalList.size(); i < count; ++i) {
      AddGeneral("武将" + std::to_string(i + 1), static_cast<int>(i % 5) + 1, 100.0 * static_cast<double>(i));
    }
  }
  std::size_t Generals() const { return Capital().generalList.size(); }
  ::testing::AssertionResult OpenScreen() {
    if (auto pressed = Press("general"); !pressed) return pressed;
    if (Topmost() != kGeneralScreen) return ::testing::AssertionFailure() << "no general screen";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Recruit(const std::string& grade) {
    // The general screen must be on top, since the button is looked for there. The title check
    // makes a menu that failed to open show up as such, not as a missing grade entry.
    if (auto pressed = Press("recruit"); !pressed) return pressed;
    if (Title() != "请选择招募类型") return ::testing::AssertionFailure() << "no recruitment menu";
    return Press(kEntries + grade);
  }
  // `place` counts from 1, in the order the generals stand in the city's list.
  int StarsOfRow(std::size_t place) {
    return At(Row("listBox", place) + "/star/Image").Item()->property("picture").toInt();
  }
  std::string GeneralRow(std::size_t place) { return Row("listBox", place); }
};

TEST_F(GeneralScreenTest, RowsShowTheGeneralsWithTheirStarsAndBonus) {
  {
    GameStateLock lock;
    // Emptied so that the four generals added below are the whole list and their row numbers are
    // known.
    Capital().generalList.clear();
  }
  AddGeneral("诸葛孔明", 5, 1250);
  AddGeneral("张飞", 0, 300);
  AddGeneral("赵云", 6, 0);
  AddGeneral("马超", 3, 17.5);
  ASSERT_TRUE(OpenScreen());
  ASSERT_EQ(RowCount("listBox"), 4U);
  const std::string first = GeneralRow(1);
  EXPECT_EQ(TextAt(first + "/name"), "诸葛孔明");
  EXPECT_EQ(TextAt(first + "/level"), "LV3");
  EXPECT_EQ(TextAt(first + "/age"), "27");
  EXPECT_EQ(TextAt(first + "/hp"), "80/120");
  EXPECT_EQ(TextAt(first + "/command"), "95");
  EXPECT_EQ(TextAt(first + "/buff"), "12.5%");
  EXPECT_EQ(TextAt(GeneralRow(2) + "/buff"), "3%");
  EXPECT_EQ(TextAt(GeneralRow(4) + "/buff"), "0.175%");
  struct Case {
    std::size_t row;
    int picture;
  };
  // Pictures exist for 1 to 5 stars; 0 and 6 fall outside that range and both expect picture 0,
  // meaning none.
  for (const Case c : {Case{1, 5}, Case{2, 0}, Case{3, 0}, Case{4, 3}}) {
    EXPECT_EQ(StarsOfRow(c.row), c.picture) << "row " << c.row;
  }
  PhoneShot("general_screen");
}

TEST_F(GeneralScreenTest, ThePictureOfAnotherElementIsHandedOnAndNoneClearsIt) {
  ASSERT_TRUE(OpenScreen());
  GeneralScript* screen = Component::On<GeneralScript>(stage_.Instances().back());
  ASSERT_NE(screen, nullptr);
  FillWithGenerals(1);
  // The general may have been added after the screen drew its list, so the list is shown again
  // before a row is looked up.
  screen->ShowList(CityHandle(State(), State()->selectId));
  const Node image = At(GeneralRow(1) + "/star/Image");
  screen->GetImg(image, 4);
  EXPECT_EQ(image.Item()->property("picture").toInt(), 4);
  screen->GetImg(image, 0);
  EXPECT_EQ(image.Item()->property("picture").toInt(), 0);
  // A picture is set first, so that the 0 read after asking for 6 proves the old one was cleared
  // and not merely never set.
  screen->GetImg(image, 2);
  screen->GetImg(image, 6);
  EXPECT_EQ(image.Item()->property("picture").toInt(), 0);
  screen->GetImg(image, 5);
  stage_.Grab();  // a drawn frame: the stars are laid out
  EXPECT_LE(image.Item()->property("contentWidth").toDouble(), image.Item()->width())
      << "five stars keep inside their picture, off the row's edge";
}

TEST_F(GeneralScreenTest, TheThirtiethGeneralIsTheLastARecruitmentAdds) {
  FillWithGenerals(29);
  // Exactly the price of the lowest grade, so the purchase passes at its limit and leaves 0.
  SetGold(100);
  ASSERT_TRUE(OpenScreen());
  ASSERT_EQ(RowCount("listBox"), 29U);
  ASSERT_TRUE(Recruit("普通招募"));
  EXPECT_EQ(Question(), "确定花费100铜钱来普通招募吗?");
  ASSERT_TRUE(Press(kConfirm));
  EXPECT_EQ(Generals(), 30U);
  EXPECT_EQ(Capital().golds, 0);
  EXPECT_EQ(RowCount("listBox"), 30U) << "rebuilt after the recruitment";
  EXPECT_TRUE(Toasts().empty());
  PhoneShot("general_screen_thirty");

  ASSERT_TRUE(Press("recruit"));
  PhoneShot("general_recruit_menu");
  ASSERT_TRUE(Press(std::string(kEntries) + "返回"));
  // The gold is already 0 here, yet the notice is about the full city: that check comes before any
  // price question, and for the top grade before the video.
  for (const char* grade : {"中级招募", "特级招募"}) {
    ASSERT_TRUE(Recruit(grade));
    if (std::string(grade) == "中级招募") PhoneShot("general_city_full");
    EXPECT_EQ(Topmost(), kMessage) << grade;
    EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
    EXPECT_EQ(Question(), "当前城池武将已满");
    ASSERT_TRUE(Press(kConfirm));
  }
  EXPECT_TRUE(Overlays().empty()) << "no advertisement for a full city";
  EXPECT_EQ(Generals(), 30U);
  const Node list = At("Scroll View");
  EXPECT_GT(list.Item()->property("contentHeight").toDouble(), list.Height()) << "thirty rows scroll";
}

TEST_F(GeneralScreenTest, PaidGradesAskTheirPriceAndRefuseWithoutTheGold) {
  struct Case {
    std::string grade;
    std::string question;
    std::int64_t price;
  };
  const std::vector<Case> cases = {
      {"普通招募", "确定花费100铜钱来普通招募吗?", 100},
      {"中级招募", "确定花费500铜钱来中级招募吗?", 500},
      {"高级招募", "确定花费1000铜钱来高级招募吗?", 1000},
  };
  ASSERT_TRUE(OpenScreen());
  for (const Case& c : cases) {
    const std::size_t before = Generals();
    // One coin short, then the exact price: the two sides of the limit. The question appears in
    // both cases; the refusal comes only after the confirmation.
    SetGold(c.price - 1);
    ASSERT_TRUE(Recruit(c.grade));
    EXPECT_EQ(Question(), c.question);
    ASSERT_TRUE(Press(kConfirm));
    EXPECT_EQ(Toasts().back(), "铜钱不足");
    EXPECT_EQ(Generals(), before);
    SetGold(c.price);
    ASSERT_TRUE(Recruit(c.grade));
    ASSERT_TRUE(Press(kConfirm));
    EXPECT_EQ(Generals(), before + 1) << c.grade;
    EXPECT_EQ(Capital().golds, 0);
    Advance(2.0);
  }
  ASSERT_TRUE(Press("recruit"));
  ASSERT_TRUE(Press(std::string(kEntries) + "返回"));
  EXPECT_EQ(Topmost(), kGeneralScreen);
}

TEST_F(GeneralScreenTest, AWatchedVideoRecruitsATopGradeGeneralOneClosedEarlyNone) {
  {
    GameStateLock lock;
    Capital().generalList.clear();
  }
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Recruit("特级招募"));
  ASSERT_TRUE(WatchVideo(true));
  ASSERT_EQ(Generals(), 1U);
  // Refers to the general inside the city's list, so it is read before the next recruitment can
  // touch that list.
  const GeneralModel& general = Capital().generalList.front();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"成功招募到" + general.name});
  EXPECT_EQ(RowCount("listBox"), 1U);
  EXPECT_EQ(TextAt(GeneralRow(1) + "/name"), general.name);
  EXPECT_EQ(StarsOfRow(1), general.star);
  Advance(0.5);  // the toast has faded in
  PhoneShot("general_top_grade_recruited");

  adNetwork_.SetLengths({.splashSeconds = 3, .videoSeconds = 3});
  ASSERT_TRUE(Recruit("特级招募"));
  ASSERT_TRUE(WatchVideo(false));
  // Longer than the 3 seconds set for the video, so a reward arriving at its normal end would have
  // shown up by now.
  Advance(5.0);
  EXPECT_EQ(Generals(), 1U);
}

TEST_F(GeneralScreenTest, WithoutTheScreenTheTopGradeRewardAddsNobody) {
  FillWithGenerals(2);
  ASSERT_TRUE(OpenScreen());
  ASSERT_TRUE(Press("back"));
  const std::size_t before = Generals();
  // Started directly, because the menu that leads to the video went away with the screen. The
  // video is watched to its end, so the closed screen is the only reason nobody is added.
  AdUtils::GetAd().GoGeneral();
  Drain();
  ASSERT_TRUE(WatchVideo(true));
  EXPECT_EQ(Generals(), before);
}

}  // namespace
}  // namespace orvan::ui

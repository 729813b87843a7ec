// Every management screen at both phone-sized windows, with rows in its lists, composed side by
// side on one sheet (screenshots/sheet/screens.png in the build folder) to look at together: the one
// frame, the back button in one place, the toasts in their band.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_screens_fixture.h"
#include "model/build_model.h"
#include "model/general_model.h"
#include "model/prop_model.h"
#include "ui/dialogs/alert.h"
#include "ui/screens/goals_script.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/scout_report_dialog.h"
#include "ui/screens/trend_script.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Opens the game's screens one after another, shoots each at both window sizes and pastes the
// shots onto one labelled sheet; further tests measure where toasts stand and what the whole map
// shows. ShootScreen appends one picture per window size to shots_, and ComposeSheet relies on
// that grouping to pair them, so it must run after the last shot. The first size is also the one
// the window returns to after each screen. The toast tests read their limits from properties of
// the screen or the canvas, so they hold no fixed positions.
const std::vector<QSize> kWindows{QSize(450, 800), QSize(360, 640)};

class ScreenSheet : public MapScreensTest {
 protected:
  ScreenSheet() { FurnishTheCapital(); }

  void FurnishTheCapital() const {
    // Held for the whole method, since the capital is changed in many small steps.
    GameStateLock lock;
    CityModel& capital = CityAt(CapitalId());
    capital.golds = 123456;
    for (const char* building : {"兵营", "工部", "靶场"}) {
      capital.buildList.Add(worlds::Plot(building).Built());
    }
    capital.AddSoldiers("一级步兵", 1, 1200);
    capital.AddSoldiers("二级弓兵", 2, 450);
    capital.AddSoldiers("一级骑兵", 1, 38);
    for (const char* goods : {"一级步兵装备", "二级弓兵装备", "一级陷阱", "一级砖"}) {
      capital.warehouse.Set(goods, worlds::Goods(goods).Count(40).Price(10));
    }
    for (int i = 0; i < 4; ++i) {
      // The four generals differ in each value, so their rows can be told apart: ages 20 to 23,
      // command 60 to 63, buffs 10 to 40, stars 1 to 4.
      capital.generalList.push_back(worlds::General("武将" + std::to_string(i + 1))
                                        .Age(20 + i)
                                        .Hp(100, 100)
                                        .Command(60 + i)
                                        .Buff(10.0 * (i + 1))
                                        .Star(i + 1));
    }
    // One order of 10 soldiers with 100 on its clock, so the training queue has a row to show.
    capital.QueueSoldiers(worlds::Stack("一级步兵", 1, 10, 100));
  }

  // The screen `open` shows, shot at both windows, then closed by its back button.
  void ShootScreen(const std::string& name, const std::function<void()>& open) {
    // The screen is still open on return, because some callers have more than one dialog to close;
    // each caller presses back itself.
    open();
    Drain();
    Advance(0.5);
    for (const QSize& size : kWindows) {
      stage_.Window().resize(size);
      Drain();
      // One entry per window size, in the order of kWindows. ComposeSheet finds a screen's
      // pictures by this order alone.
      shots_.push_back({name, size, Shot(ShotName(name, size))});
    }
    // Back to 450x800, so the next screen opens at the same size as this one did.
    stage_.Window().resize(kWindows.front());
    Drain();
  }
  // For example, "build" at 450x800 gives "sheet/build_450x800".
  static std::string ShotName(const std::string& name, const QSize& size) {
    return "sheet/" + name + "_" + std::to_string(size.width()) + "x" + std::to_string(size.height());
  }

  // Every shot in pairs, four screens a line, each under its name.
  void ComposeSheet() const {
    constexpr int kPairsALine = 4;
    constexpr int kGap = 24;
    constexpr int kLabel = 48;
    // Two pictures with a gap before, between and after them: 450 + 360 + 3 * 24 = 882.
    const int pairWidth = kWindows[0].width() + kWindows[1].width() + 3 * kGap;
    // The label strip, the taller picture and a gap: 800 + 48 + 24 = 872.
    const int lineHeight = kWindows[0].height() + kLabel + kGap;
    const int pairs = static_cast<int>(shots_.size() / kWindows.size());
    // Rounds up so that a part-filled last line gets its room: 19 pairs need (19 + 3) / 4 = 5
    // lines, a sheet of 3528 by 4360.
    const int lines = (pairs + kPairsALine - 1) / kPairsALine;
    QImage sheet(kPairsALine * pairWidth, lines * lineHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x2a, 0x26));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    for (int pair = 0; pair < pairs; ++pair) {
      const int left = (pair % kPairsALine) * pairWidth + kGap;
      const int top = (pair / kPairsALine) * lineHeight;
      // Pair 5 starts at shot 10, as each pair takes two places in shots_.
      const Picture& first = shots_[static_cast<std::size_t>(pair) * kWindows.size()];
      // drawText takes the baseline, so the name sits 12 pixels above the pictures.
      painter.drawText(left, top + kLabel - 12, QString::fromStdString(first.name));
      int x = left;
      for (std::size_t i = 0; i < kWindows.size(); ++i) {
        const Picture& shot = shots_[static_cast<std::size_t>(pair) * kWindows.size() + i];
        // Each picture is read back from the file its shot was written to, so shots_ holds paths
        // and not images.
        painter.drawImage(x, top + kLabel, QImage(QString::fromStdString(shot.path)));
        // In the first column the pictures start at 24 and 24 + 450 + 24 = 498; the second ends at
        // 858, one gap short of the next pair.
        x += shot.size.width() + kGap;
      }
    }
    // Drawing must be finished before the image is saved.
    painter.end();
    const QString path = QStringLiteral(ORVAN_SCREENSHOT_DIR "/sheet/screens.png");
    EXPECT_TRUE(sheet.save(path)) << path.toStdString();
  }

  struct Picture {
    std::string name;
    QSize size;
    std::string path;
  };
  std::vector<Picture> shots_;
};

TEST_F(ScreenSheet, EveryManagementScreenAtBothPhoneWindows) {
  const int other = ComputerCityId();
  // A second city for the player and an expedition on the march give the lists about them
  // something to show.
  GiveToPlayer(OwnerlessCityId());
  March(CapitalId(), other, 30);
  // Each opener is stored as a function, so a screen opens when its turn comes and not while the
  // list is built.
  const std::vector<std::pair<std::string, std::function<void()>>> screens{
      {"build", [] { ScenesUtils::ShowBuild(); }},
      {"soldier", [] { ScenesUtils::ShowSoldier(); }},
      {"general", [] { ScenesUtils::ShowGeneral(); }},
      {"defense", [] { ScenesUtils::ShowDefense(); }},
      {"warehouse", [] { ScenesUtils::ShowWarehouse(); }},
      {"city", [] { ScenesUtils::ShowCity(); }},
      {"map", [] { ScenesUtils::ShowMap(); }},
      {"expeditions", [] { ScenesUtils::ShowAttrList(); }},
      {"journey", [] { ScenesUtils::Showjourney(); }},
      {"transport", [this] { ScenesUtils::ShowTransport(CapitalId()); }},
      {"ranking", [] { ScenesUtils::ShowRanking(); }},
      {"trend", [] { ScenesUtils::ShowScreen<TrendScript>(TrendScript::kTemplatePath); }},
      {"warroom", [] { ScenesUtils::ShowWarRoom(); }},
      {"goals", [] { GoalsScript::Show(); }},
  };
  for (const auto& [name, open] : screens) {
    ShootScreen(name, open);
    ASSERT_TRUE(Press("back")) << name;
    // A dialog left open would lie under the next screen and show up in its pictures.
    ASSERT_TRUE(Dialogs().empty()) << name;
  }

  ShootScreen("scout", [this, other] {
    ScoutReportDialog::ConfirmScouting(other);
    Drain();
    // In a lambda a failed ASSERT leaves just the lambda; the test itself carries on with the
    // shot.
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  });
  ASSERT_TRUE(Press("back"));

  // The toasts are raised inside the opener, so they are still up when both pictures are taken.
  ShootScreen("toasts_soldier", [] {
    ScenesUtils::ShowSoldier();
    Alert::ShowToast("解散成功");
    Alert::ShowToast("队列已满");
  });
  ASSERT_TRUE(Press("back"));
  // Waits until the toasts are gone, or they would show in the training dialog's pictures.
  Advance(Alert::kToastSeconds + 1);

  ShootScreen("training_dialog", [this] {
    ScenesUtils::ShowSoldier();
    Drain();
    ASSERT_TRUE(Press("createSoldier"));
  });
  // Two dialogs are open here, so two presses are needed: the training dialog's own button, then
  // the screen's.
  ASSERT_TRUE(Press("Box/back"));
  ASSERT_TRUE(Press("back"));
  ShootScreen("whole_map", [this] {
    ScenesUtils::ShowMap();
    Drain();
    ASSERT_TRUE(Press("zoom"));
  });
  ASSERT_TRUE(Press("back"));

  ShootScreen("products_dialog", [this] {
    ScenesUtils::ShowWarehouse();
    Drain();
    ASSERT_TRUE(Press("createProp"));
    ASSERT_TRUE(Press("Box/build"));
  });
  // Works from the saved files, so the products dialog may stay open.
  ComposeSheet();
}

// Where a toast stands: the top and bottom of its strip of ink, in canvas units.
struct ToastSpan {
  // Canvas y grows downwards, so top is the smaller number.
  double top;
  double bottom;
};

class ToastBand : public MapScreensTest {
 protected:
  // Spans come in the order of the stage's instances, which the tests below take as the order the
  // toasts were raised in.
  std::vector<ToastSpan> ToastSpans() const {
    std::vector<ToastSpan> spans;
    for (const Node& instance : stage_.Instances()) {
      if (Stage::TemplateOf(instance) != "dialog/alert/TipsDialog") continue;
      const Node box = instance.Find("Box");
      spans.push_back({box.Item()->y(), box.Item()->y() + box.Height()});
    }
    return spans;
  }
};

TEST_F(ToastBand, OverAScreenToastsStandAboveItsSheetAndStackWithoutOverlapping) {
  ScenesUtils::ShowSoldier();
  Drain();
  Alert::ShowToast("解散成功");
  Alert::ShowToast("队列已满");
  Alert::ShowToast("铜钱不足");
  Drain();
  const std::vector<ToastSpan> spans = ToastSpans();
  ASSERT_EQ(spans.size(), 3U);
  // The band is the middle of the strip above the sheet.
  const double sheet = stage_.Instances().front().Item()->property("toastCentreY").toDouble() * 2;
  // An absent property reads as 0, so this stops the test before the limits below lose their
  // meaning. Doubling the centre gives the strip's lower edge: a centre at 40 would put the sheet
  // at 80.
  ASSERT_GT(sheet, 0);
  EXPECT_LE(spans[0].bottom, sheet) << "the first stands in the strip above the sheet";
  EXPECT_GE(spans[0].top, 0);
  // Just the first of the three has to fit above the sheet; the later ones must merely not
  // overlap.
  for (std::size_t i = 1; i < spans.size(); ++i) {
    EXPECT_GE(spans[i].top, spans[i - 1].bottom) << "toast " << i + 1 << " stacks below the one before";
  }

  // Once the first ones are gone, the next stands in the band again.
  Advance(Alert::kToastSeconds + 1);
  ASSERT_TRUE(Toasts().empty());
  Alert::ShowToast("解散成功");
  Drain();
  EXPECT_LE(ToastSpans().at(0).bottom, sheet);
}

TEST_F(ToastBand, TwoToastsOverAScreenLeaveItsHeadingClearAndALaterOneStandsAsBefore) {
  ScenesUtils::ShowSoldier();
  Drain();
  Alert::ShowToast("解散成功");
  Drain();
  // Measured before the second toast is raised; it is the yardstick for the height of two and for
  // the place of a later one.
  const ToastSpan alone = ToastSpans().at(0);
  Alert::ShowToast("队列已满");
  Drain();
  const std::vector<ToastSpan> spans = ToastSpans();
  ASSERT_EQ(spans.size(), 2U);
  const double heading = stage_.Instances().front().Item()->property("toastRoomBottom").toDouble();
  ASSERT_GT(heading, 0);
  EXPECT_GE(spans[0].top, 0);
  EXPECT_GE(spans[1].top, spans[0].bottom) << "the second stands below the first";
  EXPECT_LE(spans[1].bottom, heading) << "and above the sheet's seal and title";
  // Two toasts share the room and may each be lower than one alone, but must keep more than half
  // its height.
  EXPECT_GT(spans[1].bottom - spans[1].top, (alone.bottom - alone.top) / 2) << "slimmer, not squeezed";

  Advance(Alert::kToastSeconds + 1);
  ASSERT_TRUE(Toasts().empty());
  Alert::ShowToast("铜钱不足");
  Drain();
  const ToastSpan later = ToastSpans().at(0);
  EXPECT_DOUBLE_EQ(later.top, alone.top) << "a toast alone stands in the middle of the strip again";
  EXPECT_DOUBLE_EQ(later.bottom, alone.bottom);
}

TEST_F(ToastBand, OnTheHomeScreenAToastStandsInTheScenesBand) {
  Alert::ShowToast("保存成功");
  Drain();
  // No screen is open here, so the band comes from the canvas and not from a dialog's root.
  const double band = stage_.Canvas().Item()->property("toastCentreY").toDouble();
  const ToastSpan span = ToastSpans().at(0);
  EXPECT_DOUBLE_EQ((span.top + span.bottom) / 2, band);
}

TEST_F(ScreenSheet, TheWholeMapShowsOwnersByColourAndATapNamesTheCity) {
  ScenesUtils::ShowMap();
  Drain();
  ASSERT_TRUE(Press("zoom"));
  const std::vector<Node> legend = At("legend").Children();
  std::vector<std::string> owners;
  for (const Node& entry : legend) {
    // Legend children without a text element, such as a bare colour patch would be, are skipped.
    if (const Node text = entry.TextElement()) owners.push_back(text.Text());
  }
  EXPECT_EQ(owners.size(), 9U) << "the player and the eight computer countries";
  EXPECT_NE(std::find(owners.begin(), owners.end(), State()->FindCountry(kPlayerCountryId)->name),
            owners.end());
  // Tiles are addressed by city id, so the id serves as the index into the list.
  EXPECT_FALSE(At("listBox").Children().at(static_cast<std::size_t>(CapitalId())).Find("Box").IsActive())
      << "the tiles show no texts too small to read";

  ASSERT_TRUE(PressRow("listBox", static_cast<std::size_t>(CapitalId())));
  // One tap does two things: it fills the hint with city, owner and level, and it opens the tile's
  // menu.
  EXPECT_EQ(TextAt("hint"),
            CityAt(CapitalId()).Name() + " · " + State()->FindCountry(kPlayerCountryId)->name + " · LV1");
  EXPECT_EQ(Dialogs().back(), "dialog/alert/SelectDialog") << "the tile's menu opens as ever";
}

}  // namespace
}  // namespace orvan::ui

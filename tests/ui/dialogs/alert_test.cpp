// The dialog kit on the real templates: texts, defaults, list heights, the slider's number, the
// input's trimming and the toasts' life.

#include "ui/dialogs/alert.h"

#include <algorithm>
#include <memory>

#include "model/general_model.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "ui/dialogs/alert_dialogs.h"
#include "ui/kit/rows.h"
#include "ui_harness.h"
#include "world_builder.h"

namespace orvan::ui {
namespace {

// Each test starts on the title scene with no dialog open. Queued dialogs appear after Drain(),
// and paths such as "list" or "Holder" are then looked up in the topmost one.
class AlertTest : public UiHarness {
 protected:
  AlertTest() { Open("Main"); }
  double ListHeight() const { return At("list").Height(); }
  // Counts the places in the list, including entries that are out of view and not yet made.
  int Rows() const { return int(At("list/Scroll View/Viewport/Content").Children().size()); }
};

TEST_F(AlertTest, SimpleDialogShowsItsTitleOrTheDefaultAndConfirms) {
  struct Case {
    std::string title;
    std::string shown;
  };
  for (const Case& c : {Case{"", "提示"}, Case{"一句话攻略", "一句话攻略"}}) {
    int confirmed = 0;
    Alert::ShowSimpleDialog(c.title, "城中粮草充足。", [&] { ++confirmed; });
    // The request does nothing visible until the UI thread's turn. Code that looks for the dialog
    // straight after the call would find none, hence the Drain() below.
    EXPECT_TRUE(Dialogs().empty()) << "queued: built at the UI thread's next turn";
    Drain();
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/SimpleDIalog"});
    EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), c.shown);
    EXPECT_EQ(TextAt("Holder/Message/Text"), "城中粮草充足。");
    if (c.title.empty()) Shot("dialog_simple");
    ASSERT_TRUE(Press("Holder/SubmitBox/success"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Dialogs().empty());
  }
  // The callback may be left out; the button then has just the closing to do.
  Alert::ShowSimpleDialog("", "没有回调也能关闭。");
  Drain();
  EXPECT_TRUE(Press("Holder/SubmitBox/success"));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(AlertTest, DoubleDialogRunsTheCallbackOfItsButtonBeforeClosing) {
  std::vector<std::string> calls;
  for (const char* button : {"Holder/SubmitBox/success", "Holder/SubmitBox/cancel"}) {
    // Each callback records how many dialogs are open when it runs. "ok:1" means its own dialog
    // was still there; had closing come first, the record would read "ok:0".
    Alert::ShowDoubleDialog(
        "", "确认拆除金矿吗?", [&] { calls.push_back("ok:" + std::to_string(Dialogs().size())); },
        [&] { calls.push_back("cancel:" + std::to_string(Dialogs().size())); });
    Drain();
    EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "提示");
    if (calls.empty()) Shot("dialog_double");
    ASSERT_TRUE(Press(button));
  }
  // Each callback ran while its dialog was still open.
  EXPECT_EQ(calls, (std::vector<std::string>{"ok:1", "cancel:1"}));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(AlertTest, QueuedDialogsAreBuiltInCallOrderFromAnyThread) {
  // Both requests come from a thread other than the UI's, as the game clock's may. They are queued
  // there and built by Drain() on the test's own thread.
  std::thread clock([] {
    Alert::ShowSimpleDialog("第一", "一");
    Alert::ShowDoubleDialog("第二", "二");
  });
  // Joining first makes sure both requests are in the queue before it is drained. A std::thread
  // destroyed while still joinable would end the program.
  clock.join();
  Drain();
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{"dialog/alert/SimpleDIalog", "dialog/alert/DoubleDialog"}));
  EXPECT_EQ(TextAt("Holder/TitleBox/Title/Text"), "第二") << "the later dialog lies on top";
}

TEST_F(AlertTest, SelectListAddsBackAndSizesTheListByItsEntries) {
  struct Case {
    int given;
    double height;
  };
  // The height is 110 for each given entry plus 230, up to a limit: 2 entries give 220 + 230 =
  // 450, 8 give 880 + 230 = 1110, and 20 stay at 1110 and scroll.
  for (const Case& c : {Case{2, 450}, Case{8, 1110}, Case{20, 1110}}) {
    std::vector<std::string> entries;
    for (int i = 1; i <= c.given; ++i) entries.push_back("选项" + std::to_string(i));
    std::vector<std::string> picked;
    Alert::ShowSelectListDialog(entries, "请选择",
                                [&](const std::string& entry) { picked.push_back(entry); });
    Drain();
    EXPECT_EQ(TextAt("list/Text"), "请选择");
    EXPECT_EQ(ListHeight(), c.height) << c.given << " entries";
    // One row more than given: the dialog itself appends the way back as the last row.
    ASSERT_EQ(Rows(), c.given + 1);
    std::vector<Node> rows = At("list/Scroll View/Viewport/Content").Children();
    EXPECT_EQ(rows.back().TextElement().Text(), "返回");
    if (c.given == 2) Shot("dialog_select_list");
    if (c.given == 20) Shot("dialog_select_list_scrolls");
    // The last entry lies below the fold of a long list; the press scrolls to it.
    ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/返回"));
    // The way back is an ordinary entry here, so its text reaches the callback. A caller must be
    // ready for "返回" among the answers. The record lists below behave differently.
    EXPECT_EQ(picked, std::vector<std::string>{"返回"});
    EXPECT_TRUE(Dialogs().empty());
  }
  std::string picked;
  Alert::ShowSelectListDialog({"升级", "拆除"}, "金矿(LV1)",
                              [&](const std::string& entry) { picked = entry; });
  Drain();
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/拆除"));
  EXPECT_EQ(picked, "拆除");
}

// A long pick list makes only the entries in view; an entry out of view is still picked by its
// name, and made from the list's entries when the path reaches it.
TEST_F(AlertTest, ALongPickListMakesTheEntriesInViewAndPicksOneOutOfViewByName) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 40; ++i) entries.push_back("选项" + std::to_string(i));
  std::string picked;
  Alert::ShowSelectListDialog(entries, "请选择", [&](const std::string& entry) { picked = entry; });
  Drain();
  // Forty entries and the way back make 41 places. The children are read through Lookup so that
  // the count of waiting rows can be taken before any press reaches for one.
  const std::vector<Node> rows = driver_.Lookup("list/Scroll View/Viewport/Content").Children();
  ASSERT_EQ(rows.size(), 41U) << "every entry and the way back have their place";
  const auto waiting = std::count_if(rows.begin(), rows.end(),
                                     [](const Node& row) { return RowsInView::IsWaiting(row.Item()); });
  // With more than 25 of 41 waiting, at most 15 have been made. Index 36 is entry 37, since the
  // names count from 1.
  EXPECT_GT(waiting, 25) << "the entries out of view are not made";
  EXPECT_EQ(rows[36].Name(), "选项37") << "a waiting entry bears its name";
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/选项37"));
  EXPECT_EQ(picked, "选项37");
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(AlertTest, RecordListsHandOverTheRecordItselfAndCloseByBack) {
  std::vector<GeneralModel> generals;
  for (const char* name : {"张辽", "赵云", "黄忠"}) {
    generals.push_back(worlds::General(name));
  }
  GeneralModel picked;
  // The callback gets a general and not a text. The serial is compared because it marks the record
  // itself, where a name alone would not tell two alike apart.
  Alert::ShowSelectGeneralListDialog(generals, "请选择武将",
                                     [&](const GeneralModel& general) { picked = general; });
  Drain();
  EXPECT_EQ(ListHeight(), 3 * 110 + 230);
  EXPECT_EQ(TextAt("list/Text"), "请选择武将");
  Shot("dialog_select_records");
  ASSERT_TRUE(Press("list/Scroll View/Viewport/Content/赵云"));
  EXPECT_EQ(picked.serial, generals[1].serial) << "the very general of the list";

  bool called = false;
  // An empty list still opens, with no rows and the bare 230 of height, and can be left by its
  // back button.
  Alert::ShowSelectSoldierListDialog({}, "请选择士兵", [&](const SoldierModel&) { called = true; });
  Drain();
  EXPECT_EQ(ListHeight(), 230);
  EXPECT_EQ(Rows(), 0);
  Shot("dialog_select_records_empty");
  ASSERT_TRUE(Press("list/back"));
  // Back is a button outside the list here and reaches no callback, unlike the text list, where it
  // is handed over as an entry.
  EXPECT_FALSE(called);
  EXPECT_TRUE(Dialogs().empty());

  struct Case {
    int records;
    double height;
  };
  // Nine records reach the limit exactly: 9 * 110 + 230 = 1220. Thirty keep that height, and all
  // thirty have a row.
  for (const Case& c : {Case{9, 1220}, Case{30, 1220}}) {
    std::vector<PropModel> props;
    for (int i = 0; i < c.records; ++i) props.emplace_back("一级砖" + std::to_string(i));
    Alert::ShowSelectPropListDialog(props, "请选择物品", [](const PropModel&) {});
    Drain();
    EXPECT_EQ(ListHeight(), c.height) << c.records << " records";
    EXPECT_EQ(Rows(), c.records);
    // Closes the dialog before the next pass, so the list measured there is the new one.
    ASSERT_TRUE(Press("list/back"));
  }
}

TEST_F(AlertTest, SliderChoosesWithinItsMaximumAndBackInvokesNothing) {
  std::vector<std::int64_t> handed;
  auto record = [&](std::int64_t n) { handed.push_back(n); };

  // The slider dialog is built within the call and returned as a Node, so no Drain() stands
  // between showing it and reading it.
  Alert::ShowSliderDiaog(50, "请选择运输铜钱数", record);
  EXPECT_EQ(TextAt("Box/Text"), "请选择运输铜钱数");
  EXPECT_EQ(TextAt("Box/InputField"), "0");
  EXPECT_EQ(At("Box/Slider").Maximum(), 50);
  Shot("dialog_slider");
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(handed, std::vector<std::int64_t>{0}) << "untouched: 0";

  // The field's text and the chosen number are kept apart because they may differ while the player
  // is still typing. The chosen number is what submit hands over.
  struct Step {
    enum { kSlide, kType } how;
    std::string input;
    std::string field;
    std::int64_t chosen;
  };
  // Run in order on one dialog with a maximum of 50. Numbers are held to 0..50, so -3 becomes 0
  // and 999 becomes 50, and a slide to 12.7 drops to 12. An empty field or a lone minus is left as
  // typed and keeps the last choice, 12. A number too long for 64 bits counts as too large and
  // gives 50.
  const std::vector<Step> steps = {
      {Step::kSlide, "50", "50", 50}, {Step::kType, "-3", "0", 0},
      {Step::kType, "999", "50", 50}, {Step::kSlide, "12.7", "12", 12},
      {Step::kType, "", "", 12},      {Step::kType, "-", "-", 12},
      {Step::kType, "7", "7", 7},     {Step::kType, "99999999999999999999", "50", 50},
  };
  Node dialog = Alert::ShowSliderDiaog(50, "请选择数量", record);
  auto* slider = Component::On<SliderAlert>(dialog);
  ASSERT_NE(slider, nullptr);
  for (const Step& step : steps) {
    if (step.how == Step::kSlide) {
      ASSERT_TRUE(Slide("Box/Slider", std::stod(step.input)));
    } else {
      ASSERT_TRUE(Type("Box/InputField", step.input));
    }
    EXPECT_EQ(TextAt("Box/InputField"), step.field) << step.input;
    EXPECT_EQ(slider->Chosen(), step.chosen) << step.input;
  }
  ASSERT_TRUE(Press("Box/back"));
  // The one entry is the 0 submitted from the first dialog; nothing from this one was added.
  EXPECT_EQ(handed.size(), 1U) << "back invokes nothing";
  EXPECT_TRUE(Dialogs().empty());
}

// 4294967301 is 2^32 + 5, so a 32-bit step anywhere on the way would hand over 5. The slide goes
// through a double, which holds whole numbers of this size exactly.
TEST_F(AlertTest, SliderKeepsAmountsBeyondThirtyTwoBits) {
  const std::int64_t gold = 5'000'000'000LL;
  std::int64_t handed = -1;
  Alert::ShowSliderDiaog(gold, "请选择运输铜钱数", [&](std::int64_t n) { handed = n; });
  ASSERT_TRUE(Slide("Box/Slider", static_cast<double>(gold)));
  EXPECT_EQ(TextAt("Box/InputField"), "5000000000");
  ASSERT_TRUE(Type("Box/InputField", "4294967301"));
  ASSERT_TRUE(Press("Box/submit"));
  EXPECT_EQ(handed, 4'294'967'301LL);
}

// Spaces are cut at both ends, the wide U+3000 among them. A text of nothing but spaces is handed
// over as an empty string, so refusing it is up to the caller.
TEST_F(AlertTest, InputDialogShowsItsTextsAndHandsOverTheTrimmedText) {
  struct Case {
    std::string typed;
    std::string handed;
  };
  for (const Case& c :
       {Case{"", "新城"}, Case{"  洛阳  ", "洛阳"}, Case{"   ", ""}, Case{"\u3000长安\u3000", "长安"}}) {
    // A mark that no case expects, which tells a callback that was not called from one called with
    // an empty text.
    std::string handed = "(none)";
    Alert::ShowInputDialog("请输入城池名", "城池名", "新城", [&](const std::string& text) { handed = text; });
    Drain();
    EXPECT_EQ(TextAt("list/Text"), "请输入城池名");
    EXPECT_EQ(TextAt("list/InputField/Placeholder"), "城池名");
    EXPECT_EQ(TextAt("list/InputField/Text"), "新城") << "the field starts with the given name";
    // An empty typed value means the field is left untouched, and submit then hands over the name
    // it started with.
    if (c.typed.empty()) {
      Shot("dialog_input");
    } else {
      ASSERT_TRUE(Type("list/InputField", c.typed));
    }
    ASSERT_TRUE(Press("list/submit"));
    EXPECT_EQ(handed, c.handed);
    EXPECT_TRUE(Dialogs().empty());
  }
  bool cancelled = false;
  // The confirming callback may be null when the dialog is cancelled, as just the cancel callback
  // runs.
  Alert::ShowInputDialog("请输入城池名", "城池名", "", nullptr, [&] { cancelled = true; });
  Drain();
  ASSERT_TRUE(Press("list/cancel"));
  EXPECT_TRUE(cancelled);
}

TEST_F(AlertTest, NumberInputStartsEmptyAndLeavesTheCheckToTheCaller) {
  std::string handed = "(none)";
  Alert::ShowNumberInputDialog("请输入携带铜钱数", "铜钱数", [&](const std::string& text) { handed = text; });
  Drain();
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"dialog/alert/InputNumberDialog"});
  EXPECT_EQ(TextAt("list/InputField/Text"), "");
  EXPECT_EQ(TextAt("list/InputField/Placeholder"), "铜钱数");
  Shot("dialog_input_number");
  // The dialog trims the spaces but lets the letter through, so "12a" arrives and the caller has
  // to parse it.
  ASSERT_TRUE(Type("list/InputField", " 12a "));
  ASSERT_TRUE(Press("list/submit"));
  EXPECT_EQ(handed, "12a");
}

// The first toast is made at 0 and the second at 1.0. Both stand at 1.99, the first is gone at
// 2.01, the second still stands at 2.99 and is gone at 3.01. A new toast does not lengthen the
// life of an older one.
TEST_F(AlertTest, ToastsVanishTwoSecondsAfterTheirOwnCreation) {
  Alert::ShowToast("铜钱不足");
  Advance(0.5);
  Shot("dialog_toast");
  Advance(0.5);
  Alert::ShowToast("队列已满");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"铜钱不足", "队列已满"}));
  EXPECT_TRUE(Dialogs().empty()) << "a toast is not a dialog";
  Advance(0.99);
  EXPECT_EQ(Toasts().size(), 2U);
  Advance(0.02);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"队列已满"});
  Advance(0.98);
  EXPECT_EQ(Toasts().size(), 1U);
  Advance(0.02);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(AlertTest, ToastsLetTouchesThrough) {
  Alert::ShowToast("暂无存档");
  Advance(0.5);
  EXPECT_TRUE(Press("about")) << "the title scene's buttons still take presses under a toast";
}

// A number too big to hold is still a result, with a kind telling which way it went, so a caller
// can clamp it to the right end. Text that is no whole number gives no result at all.
TEST(ParseWholeNumber, ReadsWholeNumbersAndTellsOverflowApart) {
  EXPECT_EQ(ParseWholeNumber("42")->value, 42);
  EXPECT_EQ(ParseWholeNumber(" -3 ")->value, -3);
  EXPECT_EQ(ParseWholeNumber("+8")->value, 8);
  EXPECT_EQ(ParseWholeNumber("99999999999999999999")->kind, WholeNumber::Kind::kTooLarge);
  EXPECT_EQ(ParseWholeNumber("-99999999999999999999")->kind, WholeNumber::Kind::kTooSmall);
  // A sign without digits, a fraction, trailing letters and the Chinese numeral are all refused;
  // the digits before a letter are not taken on their own.
  for (const char* bad : {"", "-", "+", "1.5", "12a", "一"}) EXPECT_FALSE(ParseWholeNumber(bad)) << bad;
}

}  // namespace
}  // namespace orvan::ui

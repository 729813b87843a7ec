// The UI kit: paths of names, rows from row templates, messages to the canvas, the stepped clock.

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "ui/kit/component.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// Tries the kit's building blocks on the home scene, which the fixture opens for each of its
// cases: lookup by path, making and removing rows, broadcasts, dialogs and input controls. Cases
// that provoke template faults compare the stage's problem count and then enter the same number in
// allowedTemplateProblems_, so that the harness accepts them. The timer case at the end needs no
// scene and drives a SteppedTimers of its own.
class KitTest : public UiHarness {
 protected:
  KitTest() { Open("Home"); }
};

// Notes every ShowMessage with its argument; no other message is registered. It is created with a
// bare new because it lives and goes with the element it is attached to. The list is borrowed, so
// no message may reach the listener after the list is gone.
class Listener : public Component {
 public:
  explicit Listener(const Node& root, std::vector<std::string>* heard) : Component(root) {
    Receive("ShowMessage",
            [heard](const std::string& argument) { heard->push_back("ShowMessage " + argument); });
  }
};

TEST_F(KitTest, FindFollowsNamesThroughUnnamedWrappers) {
  Node canvas = stage_.Canvas();
  EXPECT_EQ(canvas.Name(), "Canvas");
  EXPECT_TRUE(canvas.Find("start/Text").IsTextElement());
  EXPECT_TRUE(canvas.Find("start").IsClickable());
  // Find skips the unnamed plate but Parent doesn't: one step down the path takes two steps back
  // up.
  EXPECT_EQ(canvas.Find("start/Text").Parent().Parent(), canvas.Find("start"))
      << "the label sits inside an unnamed plate of the button";
  EXPECT_FALSE(canvas.TryFind("start/nothing"));
  EXPECT_FALSE(canvas.TryFind("nothing/Text"));
  // A node that wasn't found can still be used: setting its text or a click handler does nothing,
  // and its text reads as empty. Callers may therefore chain calls on an optional element without
  // testing it first.
  Node missing = canvas.TryFind("nothing");
  missing.SetText("nobody hears this");
  missing.OnClick([] {});
  EXPECT_EQ(missing.Text(), "");
}

TEST_F(KitTest, RowsComeFromTheRowTemplateAndLeaveAtOnce) {
  Node box = stage_.Canvas().Find("messageBox");
  // Whatever the home scene has put in the box goes first, so the count of three covers only the
  // rows made here.
  box.RemoveAllChildren();
  EXPECT_TRUE(box.Children().empty());
  for (const char* text : {"一", "二", "三"}) stage_.Canvas().MakeRow("messageItem", box).SetText(text);
  ASSERT_EQ(box.Children().size(), 3U);
  EXPECT_EQ(box.Children()[2].Text(), "三");
  // Nothing is drained between this call and the check. The rows must leave the list of children
  // at once, or a refill in the same turn would mix old rows with new ones.
  box.RemoveAllChildren();
  EXPECT_TRUE(box.Children().empty()) << "before the deferred deletion ran";
  EXPECT_FALSE(stage_.Canvas().MakeRow("noSuchRow", box));
  EXPECT_EQ(stage_.TemplateProblems(), 1) << "a missing row template is a template problem";
  allowedTemplateProblems_ = 1;  // the missing row template was this test's own doing
}

// Every way QML reports a fault of a row as the row is made counts once as a template problem:
// errors of bindings and handlers, console warnings, a required property left unset.
TEST_F(KitTest, WhatQmlReportsWhileARowIsMadeIsATemplateProblem) {
  QQmlComponent list(stage_.Window().engine());
  list.setData(R"qml(
import QtQuick
Item {
    width: 100
    property Component sound: Component { Item { width: parent.width } }
    property Component undefinedParent: Component { Item { width: parent.nothing.width } }
    property Component badCall: Component { Item { x: Math.nothing() } }
    property Component handlerError: Component { Item { Component.onCompleted: { var none = null; none.width; } } }
    property Component consoleWarning: Component { Item { Component.onCompleted: console.warn("row warned") } }
    property Component consoleError: Component { Item { Component.onCompleted: console.error("row failed") } }
    property Component unsetRequired: Component { Item { required property int count } }
}
)qml",
               QUrl(QStringLiteral("qrc:/qml/kit_test_rows.qml")));
  // The created root holds the row templates as properties, which is where MakeRow looks them up
  // by name.
  std::unique_ptr<QObject> root(list.create(stage_.Window().engine()->rootContext()));
  ASSERT_NE(root, nullptr) << list.errorString().toStdString();
  Node owner(qobject_cast<QQuickItem*>(root.get()));
  owner.Item()->setParentItem(stage_.Canvas().Item());
  struct Case {
    const char* row;
    int problems;
  };
  const std::vector<Case> cases = {{"sound", 0},        {"undefinedParent", 1}, {"badCall", 1},
                                   {"handlerError", 1}, {"consoleWarning", 1},  {"consoleError", 1},
                                   {"unsetRequired", 1}};
  int allowed = 0;
  Node sound;
  for (const Case& c : cases) {
    // The count only grows, so each row is judged by the difference it makes.
    const int before = stage_.TemplateProblems();
    // The owner serves twice, as the holder of the row template and as the parent the row is put
    // into.
    const Node row = owner.MakeRow(c.row, owner);
    if (c.problems == 0) sound = row;
    EXPECT_EQ(stage_.TemplateProblems() - before, c.problems) << c.row;
    allowed += c.problems;
  }
  // Outside the making of a row the engine's warnings count as before.
  const int before = stage_.TemplateProblems();
  ASSERT_TRUE(sound);
  // The width of this row is bound to parent.width. Without a parent the binding runs again, reads
  // a property of null and gives one warning, although no row is being made.
  sound.Item()->setParentItem(nullptr);
  EXPECT_EQ(stage_.TemplateProblems() - before, 1) << "a binding broken later";
  // Six faulty rows and the binding broken later make 7.
  allowedTemplateProblems_ = allowed + 1;  // all of this test's own making
}

TEST_F(KitTest, MessagesReachEveryComponentOnTheCanvasAndNoneElsewhere) {
  std::vector<std::string> heard;
  Node dialog = stage_.Show("dialog/alert/SimpleDIalog");
  new Listener(dialog.Find("Holder/Message"), &heard);
  // The window's root object lies above the canvas, so a broadcast that started there would be
  // heard twice.
  new Listener(Node(stage_.Window().rootObject()), &heard);  // outside the canvas
  stage_.Broadcast("ShowMessage", "1");
  stage_.Broadcast("Unknown", "1");
  EXPECT_EQ(heard, std::vector<std::string>{"ShowMessage 1"});
  dialog.Destroy();
  // The element's deletion may be deferred, so it has to finish before the second broadcast can
  // show that the listener went with it.
  Drain();
  stage_.Broadcast("ShowMessage", "2");
  EXPECT_EQ(heard.size(), 1U) << "a component goes with its element";
}

TEST_F(KitTest, ShowStretchesAnInstanceOverTheCanvas) {
  Node dialog = stage_.Show("dialog/alert/DoubleDialog");
  Drain();
  EXPECT_EQ(dialog.Item()->width(), Stage::kCanvasWidth);
  EXPECT_EQ(dialog.Item()->height(), Stage::kCanvasHeight);
  EXPECT_EQ(stage_.Instances().back(), dialog);
  // An unknown template gives an empty node and adds one to the problem count.
  EXPECT_FALSE(stage_.Instantiate("dialog/alert/NoSuchDialog", stage_.Canvas()));
  EXPECT_EQ(stage_.TemplateProblems(), 1);
  allowedTemplateProblems_ = 1;  // the missing template was this test's own doing
}

TEST_F(KitTest, TogglesAndSlidersReportTheirChanges) {
  QQmlComponent component(stage_.Window().engine());
  component.setData(
      "import QtQuick\nimport Orvan\nItem { GameToggle { objectName: \"music\"; text: \"音乐\" }"
      " GameSlider { objectName: \"amount\"; y: 200; width: 600 } }",
      QUrl("qrc:/kit_test.qml"));
  std::unique_ptr<QQuickItem> panel(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_TRUE(panel) << component.errorString().toStdString();
  panel->setParentItem(stage_.Canvas().Item());
  panel->setZ(100);  // above the first-visit hint of the home scene
  Node root(panel.get());
  std::vector<bool> toggled;
  std::vector<double> moved;
  root.Find("music").OnToggled([&](bool on) { toggled.push_back(on); });
  root.Find("amount").OnValueChanged([&](double value) { moved.push_back(value); });
  ASSERT_TRUE(Press("music"));
  EXPECT_TRUE(root.Find("music").IsChecked());
  // A change made by code is reported just as a press is: the press gives true and this call gives
  // false.
  root.Find("music").SetChecked(false);
  EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
  EXPECT_EQ(root.Find("music/Text").Text(), "音乐");
  root.Find("amount").SetRange(0, 10);
  // The slider is asked for 25 in a range of 0 to 10 and reports 10. That is the only value heard,
  // so setting the range reported nothing by itself.
  ASSERT_TRUE(Slide("amount", 25));
  EXPECT_EQ(moved, std::vector<double>{10}) << "kept within the range";
}

TEST_F(KitTest, TheBundledFacesAreLoaded) {
  // Qt quietly substitutes another face for a family it doesn't know, so without this check a
  // missing font would show only as odd-looking text.
  const QStringList families = QFontDatabase::families();
  EXPECT_TRUE(families.contains("Orvan Serif")) << "run the orvan_fonts target";
  EXPECT_TRUE(families.contains("Orvan Sans"));
}

TEST(SteppedTimers, RunsDueCallsInTimeOrderAndDropsThoseOfGoneOwners) {
  SteppedTimers timers;
  std::vector<std::string> ran;
  QObject keeper;
  auto gone = std::make_unique<QObject>();
  // The call due last is registered first, so the order of the results can't come from the order
  // of registration.
  timers.After(2.0, &keeper, [&] { ran.push_back("2.0"); });
  timers.After(0.5, &keeper, [&] { ran.push_back("0.5"); });
  timers.After(1.0, gone.get(), [&] { ran.push_back("gone"); });
  // The function schedules itself through a reference to this variable, which must therefore
  // outlive every call still waiting.
  std::function<void()> repeat = [&] {
    // Now() must give the moment the call was due, not the end of the step, or the first tick
    // would read 1.0. The text 0.700000 is cut to 0.7.
    ran.push_back("tick@" + std::to_string(timers.Now()).substr(0, 3));
    if (timers.Now() < 1.0) timers.After(0.7, &keeper, repeat);
  };
  timers.After(0.7, &keeper, repeat);
  gone.reset();
  // The first second runs the calls at 0.5 and 0.7; the tick at 0.7 is before 1.0 and so books the
  // next one for 1.4. The second step runs 1.4, which books nothing more, and then 2.0. The call
  // due at 1.0 is dropped because its owner is gone.
  timers.Advance(1.0);
  timers.Advance(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"0.5", "tick@0.7", "tick@1.4", "2.0"}));
  EXPECT_EQ(timers.Pending(), 0);
}

}  // namespace
}  // namespace orvan::ui

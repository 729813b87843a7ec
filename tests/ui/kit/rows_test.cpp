// Rows rebuilt from both kinds of source, the scrolling list and the 10 x 10 grid of tiles.

#include "ui/kit/rows.h"

#include <QQmlComponent>
#include <memory>
#include <string>
#include <vector>

#include "ui_harness.h"

namespace orvan::ui {
namespace {

// A screen's template of its own: a row template and a tile template on its root, a list and the
// map's grid.
constexpr char kScreenQml[] = R"(
import QtQuick
import Orvan
Item {
    width: 1080; height: 1920
    property Component rowItem: Component { ListRow {} }
    property Component otherItem: Component { ListRow {} }
    property Component mapItem: Component { MapTile { size: grid.tileSize } }
    RowList { objectName: "rows"; width: 900; height: 600; emptyText: "空" }
    TileGrid { id: grid; y: 700; width: 1000 }
}
)";

// Fills a small screen made from QML text through RebuildRows and reads the result back as nodes.
// The fixture opens a scene first, because the screen hangs on its canvas. Rows for the list go
// into the element Content() finds, while tiles go straight into the grid listBox. The source of a
// rebuild is either a row template on the screen's root or the path of a template, and the cases
// check that both leave the same kind of result: a count, the children in order, and names to find
// them by.
class RowsTest : public UiHarness {
 protected:
  RowsTest() {
    Open("Main");
    QQmlComponent component(stage_.Window().engine());
    component.setData(kScreenQml, QUrl("qrc:/rows_test.qml"));
    screen_.reset(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(screen_) << component.errorString().toStdString();
    if (screen_) screen_->setParentItem(stage_.Canvas().Item());
  }
  Node Screen() const { return Node(screen_.get()); }
  Node Content() const { return Screen().Find("rows/Scroll View/Viewport/Content"); }
  // The texts come in the order of the children, so comparing them with the records checks the
  // order too.
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (const Node& row : Content().Children()) texts.push_back(row.Text());
    return texts;
  }

  // The canvas is only the visual parent, so the screen is owned here. As a member of the derived
  // class it is destroyed before the harness and its stage.
  std::unique_ptr<QQuickItem> screen_;
};

TEST_F(RowsTest, ARebuildReplacesTheRowsFromEitherKindOfSource) {
  const auto fill = [](const Node& row, const std::string& text) { row.SetText(text); };
  const std::vector<std::string> cities = {"洛阳", "长安", "许昌"};
  ASSERT_TRUE(Content());
  EXPECT_TRUE(Screen().Find("rows/empty").IsActive()) << "the empty list says so";

  EXPECT_EQ(RebuildRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), cities, fill), 3U);
  EXPECT_EQ(RowTexts(), cities);
  EXPECT_FALSE(Screen().Find("rows/empty").IsActive());

  const std::vector<std::string> one = {"邺城"};
  // This rebuild goes from three rows to one and from one kind of source to the other, so any row
  // left over from the first would show in the count.
  EXPECT_EQ(RebuildRows(Content(), RowSource::TemplatePath("dialog/Alert/SelectItem"), one, fill), 1U);
  EXPECT_EQ(RowTexts(), one) << "the old rows left at once";
  EXPECT_EQ(Stage::TemplateOf(Content().Children()[0]), "dialog/Alert/SelectItem");
}

TEST_F(RowsTest, AMissingRowSourceEndsTheRebuildAsATemplateProblem) {
  const auto fill = [](const Node& row, int) { row.SetText("一"); };
  const std::vector<int> records = {1, 2};
  // Neither source can be found. Although there are two records, each rebuild ends at its first
  // failure, so it returns 0 and counts one problem instead of two.
  EXPECT_EQ(RebuildRows(Content(), RowSource::RowTemplate(Screen(), "rowItme"), records, fill), 0U);
  EXPECT_EQ(RebuildRows(Content(), RowSource::TemplatePath("dialog/alert/noSuchItem"), records, fill), 0U);
  EXPECT_TRUE(Content().Children().empty());
  EXPECT_EQ(stage_.TemplateProblems(), 2) << "one for each missing source";
  allowedTemplateProblems_ = 2;
}

TEST_F(RowsTest, TheGridLaysAHundredTilesOutTenBySquare) {
  Node grid = Screen().Find("listBox");
  // Only the number of records matters here; the fill function ignores them.
  const std::vector<int> ids(100, 0);
  EXPECT_EQ(RebuildRows(grid, RowSource::RowTemplate(Screen(), "mapItem"), ids, [](const Node&, int) {}),
            100U);
  stage_.Grab();  // the grid places its tiles when a frame is made
  const std::vector<Node> tiles = grid.Children();
  ASSERT_EQ(tiles.size(), 100U);
  const double tile = grid.Item()->property("tileSize").toDouble();
  const double step = tile + grid.Item()->property("spacing").toDouble();
  // Ten tiles and nine gaps share a width of 1000. Tiles of 90 would leave 100 / 9, about 11, for
  // each gap, so larger tiles mean narrower gaps.
  EXPECT_GT(tile, 90);
  for (int id : {0, 9, 10, 55, 99}) {
    // Tiles run row by row: 9 ends the first row at 9 steps, 10 starts the second at x = 0, and 55
    // sits 5 steps across and 5 down.
    EXPECT_DOUBLE_EQ(tiles[id].Item()->x(), (id % 10) * step) << id;
    EXPECT_DOUBLE_EQ(tiles[id].Item()->y(), (id / 10) * step) << id;
    EXPECT_DOUBLE_EQ(tiles[id].Item()->width(), tile) << id;
  }
  EXPECT_NEAR(tiles[99].Item()->x() + tile, grid.Item()->width(), 0.5) << "the last column ends at the edge";
  EXPECT_TRUE(tiles[0].IsClickable());
  Shot("kit_rows_and_tiles");
}

TEST_F(RowsTest, RowsAreNamedAfterTheirTemplateAndFoundByTheirNumber) {
  const auto fill = [](const Node& row, const std::string& text) { row.SetText(text); };
  const std::vector<std::string> cities = {"洛阳", "长安", "许昌"};
  RebuildRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), cities, fill);
  const std::vector<Node> rows = Content().Children();
  ASSERT_EQ(rows.size(), 3U);
  struct Case {
    std::string path;
    Node found;
  };
  // Numbers count from 1, and a name without one means the first row. A step of only # and a
  // number counts the children whatever their name. Zero, a number past the last row, a missing or
  // unreadable number and one too large for 64 bits all find nothing.
  const std::vector<Case> cases = {
      {"rows/rowItem", rows[0]},
      {"rows/rowItem#1", rows[0]},
      {"rows/rowItem#3", rows[2]},
      {"rows/Content/#2", rows[1]},
      {"rowItem#2", rows[1]},
      {"rows/rowItem#4", Node()},
      {"rows/rowItem#0", Node()},
      {"rows/Content/#0", Node()},
      {"rows/rowItem#", Node()},
      {"rows/rowItem#x", Node()},
      {"rows/#99999999999999999999", Node()},
  };
  for (const Case& c : cases) EXPECT_EQ(Screen().TryFind(c.path), c.found) << c.path;
  EXPECT_EQ(rows[1].Name(), "rowItem");
  // The name is the same for all rows of a template; the number is added only in the path step,
  // which makes the step unique within the list.
  EXPECT_EQ(rows[1].PathStep(), "rowItem#2");

  const std::vector<std::string> one = {"邺城"};
  RebuildRows(Content(), RowSource::TemplatePath("dialog/Alert/SelectItem"), one, fill);
  const Node row = Content().Children().at(0);
  EXPECT_EQ(row.Name(), "SelectItem") << "the template path's last step";
  EXPECT_EQ(row.PathStep(), "SelectItem#1") << "a row carries its number even alone";
  EXPECT_EQ(Screen().TryFind("rows/SelectItem#1"), row);
  EXPECT_EQ(Screen().Find("rows").PathStep(), "rows") << "an element with a name of its own has no number";

  Node grid = Screen().Find("listBox");
  // Each record equals its index, so a tile's cityId tells which place it was made for.
  const std::vector<int> ids = [] {
    std::vector<int> all(100);
    for (int id = 0; id < 100; ++id) all[id] = id;
    return all;
  }();
  RebuildRows(grid, RowSource::RowTemplate(Screen(), "mapItem"), ids,
              [](const Node& tile, int id) { tile.Item()->setProperty("cityId", id); });
  // The path counts from 1 and the ids from 0, so #89 is the tile with id 88.
  EXPECT_EQ(Screen().TryFind("listBox/#89").Item()->property("cityId").toInt(), 88) << "city 88";
  // For the same reason the last of the hundred tiles is #100, though its index is 99.
  EXPECT_EQ(Screen().TryFind("listBox/mapItem#100"), grid.Children().back());
}

// A hundred rows of 110 units in a list 600 high: only those about the view are made; the others
// stand in as placeholders that paths, scrolling and the driver's texts still reach.
TEST_F(RowsTest, ShowRowsMakesTheRowsInViewAndTheRestWhenReached) {
  std::vector<std::string> cities;
  for (int i = 1; i <= 100; ++i) cities.push_back("城" + std::to_string(i));
  int made = 0;
  const auto fill = [&made](const Node& row, const std::string& text) {
    row.SetText(text);
    ++made;
  };
  EXPECT_EQ(ShowRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), cities, fill), 100U);
  EXPECT_EQ(Content().Children().size(), 100U) << "every row has its place";
  EXPECT_GE(made, 5) << "the view is filled";
  EXPECT_LE(made, 6) << "rows out of view wait";
  EXPECT_FALSE(Screen().Find("rows/empty").IsActive());

  cities[56] = "改";  // the rows show the records of the rebuild, whenever they are made
  const Node row57 = Screen().TryFind("rows/rowItem#57");
  ASSERT_TRUE(row57.IsClickable()) << "a path makes the row it reaches";
  EXPECT_EQ(row57.Text(), "城57");
  EXPECT_EQ(row57.PathStep(), "rowItem#57");
  EXPECT_EQ(Screen().TryFind("rows/rowItem#57"), row57) << "made once";
  EXPECT_FALSE(Screen().TryFind("rows/rowItem#101"));

  const int before = made;
  stage_.Grab();  // the column lays its rows out when a frame is made
  Node view = Screen().Find("rows/Scroll View");
  EXPECT_DOUBLE_EQ(view.Item()->property("contentHeight").toDouble(), 100 * 110 + 99 * 12)
      << "the rows not made yet take their room";
  view.Item()->setProperty("contentY", view.Item()->property("contentHeight").toDouble() - 600);
  EXPECT_GT(made, before) << "scrolling makes the rows that come into view";
  EXPECT_EQ(Screen().TryFind("rows/rowItem#100").Text(), "城100");
  Shot("kit_rows_scrolled_to_the_end");  // the rows at the end, made by the scroll alone

  ShowRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), std::vector<std::string>{"邺城"}, fill);
  EXPECT_EQ(RowTexts(), std::vector<std::string>{"邺城"}) << "a rebuild drops the waiting rows too";

  ShowRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), cities, fill);
  RowsInView::MakeAllBelow(Screen());
  EXPECT_EQ(RowTexts().at(99), "城100") << "every row made, for what reads them all";
}

// Rows their screen names after their record (the expedition's picks): one out of view is reached
// by that name, and made with it.
TEST_F(RowsTest, NamedRowsOutOfViewAreReachedByTheirName) {
  std::vector<std::string> stacks;
  for (int level = 1; level <= 40; ++level) stacks.push_back("兵" + std::to_string(level));
  ShowNamedRows(
      Content(), RowSource::RowTemplate(Screen(), "rowItem"), stacks,
      [](const std::string& name) { return name; },
      [](const Node& row, const std::string& name) {
        row.SetName(name);
        row.SetText(name);
      });
  ASSERT_TRUE(RowsInView::IsWaiting(Content().Children().at(34).Item()));
  const Node row = Screen().TryFind("rows/兵35");
  ASSERT_TRUE(row.IsClickable());
  EXPECT_EQ(row.Text(), "兵35");
  EXPECT_EQ(row.PathStep(), "兵35#1") << "a row carries its number among its namesakes";
}

// A list of two kinds of row (the build screen's empty plots and buildings): each made from its
// own template, and one out of view waits under its kind's name and number.
TEST_F(RowsTest, RowsOfTwoKindsWaitUnderTheNameOfTheirKind) {
  std::vector<int> plots;
  for (int i = 1; i <= 40; ++i) plots.push_back(i);
  const auto kindOf = [this](int plot) {
    return RowSource::RowTemplate(Screen(), plot % 4 == 0 ? "otherItem" : "rowItem");
  };
  ShowRowsOfKinds(Content(), plots, kindOf,
                  [](const Node& row, int plot) { row.SetText(std::to_string(plot)); });
  ASSERT_EQ(Content().Children().size(), 40U);
  ASSERT_TRUE(RowsInView::IsWaiting(Content().Children().at(35).Item()));
  EXPECT_EQ(Screen().TryFind("rows/otherItem#9").Text(), "36") << "the ninth of its kind";
  EXPECT_EQ(Screen().TryFind("rows/rowItem#27").Text(), "35");
  RowsInView::MakeAllBelow(Screen());
  EXPECT_EQ(Content().Children().at(39).PathStep(), "otherItem#10");
  EXPECT_EQ(Content().Children().at(38).PathStep(), "rowItem#30");
}

// A list refreshed in place (the war room's hourly redraw): the rows made take the new records at
// once, those not made yet are made from them, none from the records of the first build.
TEST_F(RowsTest, RedrawRowsGivesTheNewRecordsToRowsMadeAndNotYetMade) {
  std::vector<std::string> hours;
  for (int i = 1; i <= 60; ++i) hours.push_back("旧" + std::to_string(i));
  const auto fill = [](const Node& row, const std::string& text) { row.SetText(text); };
  ShowRows(Content(), RowSource::RowTemplate(Screen(), "rowItem"), hours, fill);
  ASSERT_TRUE(RowsInView::IsWaiting(Content().Children().at(50).Item()));
  for (int i = 0; i < 60; ++i) hours[i] = "新" + std::to_string(i + 1);
  int redrawn = 0;
  RedrawRows(Content(), hours, fill, [&redrawn](const Node& row, const std::string& text) {
    row.SetText(text);
    ++redrawn;
  });
  EXPECT_GT(redrawn, 0);
  EXPECT_LT(redrawn, 60) << "only the rows made are redrawn";
  EXPECT_EQ(Screen().TryFind("rows/rowItem#1").Text(), "新1");
  EXPECT_EQ(Screen().TryFind("rows/rowItem#51").Text(), "新51") << "a row made later takes the new record";
  EXPECT_EQ(Content().Children().size(), 60U);
}

}  // namespace
}  // namespace orvan::ui

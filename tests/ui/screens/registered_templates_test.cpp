// Every template a component of the game opens holds every name the component looks up, and the
// template files are stored so that no two folders differ only in case.

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "ui/kit/template_names.h"
#include "ui/screens/screens.h"
#include "ui_harness.h"

namespace orvan::ui {

// A failing case names its template rather than its bytes.
void PrintTo(const RegisteredTemplate& entry, std::ostream* out) { *out << entry.path; }

namespace {

// Puts a line break and an indent before each line, so the list starts below the template's name
// in a failure message. An empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += "\n  " + line;
  return joined;
}

// The harness is already a test fixture, so the parameter comes in through WithParamInterface;
// deriving from TestWithParam as well would bring in a second test base.
class RegisteredTemplateTest : public UiHarness, public ::testing::WithParamInterface<RegisteredTemplate> {
 protected:
  // A scene has to be open first, as Bare() places its template on the stage's canvas.
  RegisteredTemplateTest() { Open("Welcome"); }
  // The template alone, without its component, so nothing of the game needs to be there.
  Node Bare(const std::string& path) {
    // The last argument is asked for the component of the new node. Answering nullptr leaves the
    // template without behaviour, so just its elements are tested.
    return stage_.Instantiate(path, stage_.Canvas(), [](const Node&) { return nullptr; });
  }
};

TEST_P(RegisteredTemplateTest, HoldsEveryNameItsComponentLooksUp) {
  const RegisteredTemplate& entry = GetParam();
  Node instance = Bare(entry.path);
  // Fatal, because there is nothing to search for names in a template that did not load.
  ASSERT_TRUE(instance) << entry.path << " did not load";
  const std::vector<std::string> missing = MissingNames(instance, entry.names);
  EXPECT_TRUE(missing.empty()) << entry.path << ":" << JoinLines(missing);
  // Row templates are named by path and are not part of this instance. Finding the path in the
  // registry is enough here, since the suite runs over the whole registry and so checks the row
  // template in its own case.
  for (const std::string& rowPath : entry.names.rowPaths) {
    const auto& all = RegisteredTemplates();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& other) { return other.path == rowPath; }))
        << "the row template " << rowPath << " of " << entry.path << " is registered and checked too";
  }
}

// GoogleTest takes just letters, digits and underscores in a case's name, so dialog/alert/ListBody
// becomes dialog_alert_ListBody. The cast matters because isalnum is undefined for negative values
// of char. The names must also stay distinct: two paths that differ in punctuation alone would
// clash.
std::string TestName(const ::testing::TestParamInfo<RegisteredTemplate>& info) {
  std::string name = info.param.path;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// Makes one case per registered template, so a new entry in RegisteredTemplates() is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Game, RegisteredTemplateTest, ::testing::ValuesIn(RegisteredTemplates()), TestName);

class TemplateNamesTest : public UiHarness {
 protected:
  // The table of cases below names elements of the home scene, such as start, time and messageBox.
  TemplateNamesTest() { Open("Home"); }
};

// Tests the checker itself, so that the suite above can't pass merely because MissingNames
// overlooks something.
TEST_F(TemplateNamesTest, ReportsMissingNamesWrongKindsAndMissingRowTemplates) {
  struct Case {
    TemplateNames names;
    std::vector<std::string> problems;
  };
  // The first case is correct and must give no problem. The others hold one mistake each: a
  // misspelt name, an element of another kind, the root addressed by an empty name, and an unknown
  // row template next to a known one, where just the unknown one is reported.
  const std::vector<Case> cases = {
      {{.elements = {{"start", ElementKind::kButton}, {"time", ElementKind::kText}}}, {}},
      {{.elements = {{"strat", ElementKind::kButton}}}, {"strat: missing"}},
      {{.elements = {{"time", ElementKind::kButton}}}, {"time: not a button"}},
      {{.elements = {{"messageBox", ElementKind::kInput}}}, {"messageBox: not an input"}},
      {{.elements = {{"start", ElementKind::kSlider}}}, {"start: not a slider"}},
      {{.elements = {{"", ElementKind::kToggle}}}, {"(root): not a toggle"}},
      {{.rowTemplates = {"messageItem", "messageItme"}}, {"messageItme: no such row template"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MissingNames(stage_.Canvas(), c.names), c.problems);
  EXPECT_EQ(stage_.TemplateProblems(), 0) << "checking is not looking up: nothing is reported";
}

// On a file system that ignores case, two such folders would be one, while elsewhere they are two,
// and the same path would then find different files.
TEST(TemplateFiles, NoTwoFoldersDifferOnlyInCase) {
  const QString root = QStringLiteral(ORVAN_SOURCE_DIR "/qml");
  std::map<std::string, std::set<std::string>> spellings;
  QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString folder = QDir(root).relativeFilePath(it.next());
    // Groups the spellings under the path in lower case. dialog/Alert and dialog/alert would share
    // one key with two spellings, and the size check below would fail.
    spellings[folder.toLower().toStdString()].insert(folder.toStdString());
  }
  for (const auto& [lower, spelled] : spellings) EXPECT_EQ(spelled.size(), 1U) << lower;
}

TEST(TemplateFiles, EverySpelledPathHasItsFile) {
  EXPECT_EQ(Stage::TemplateFile("dialog/Alert/SelectItem"), "dialog/alert/SelectItem.qml");
  EXPECT_EQ(Stage::TemplateFile("dialog/alert/SimpleDIalog"), "dialog/alert/SimpleDIalog.qml");
  for (const RegisteredTemplate& entry : RegisteredTemplates()) {
    const std::string file = std::string(ORVAN_SOURCE_DIR) + "/qml/" + Stage::TemplateFile(entry.path);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file))) << entry.path << " -> " << file;
  }
}

// Goes the opposite way to the test before it: from the files on disk to the registry, so a
// template that nobody registered is noticed.
TEST(TemplateFiles, EveryTemplateIsRegisteredOrAPartOfOthers) {
  // Opened by others than the game's components (the window, the local advertising network) or
  // only ever a part of other templates.
  const std::set<std::string> unregistered = {"Shell",
                                              "ads/SplashAd",
                                              "ads/RewardVideo",
                                              "dialog/alert/InputBody",
                                              "dialog/alert/ListBody",
                                              "dialog/alert/MessageBody"};
  // Holds file names as TemplateFile gives them, with .qml, while the set above holds bare paths.
  // That is why the check below looks up file in one and path in the other.
  std::set<std::string> registered;
  for (const RegisteredTemplate& entry : RegisteredTemplates())
    registered.insert(Stage::TemplateFile(entry.path));
  const QString root = QStringLiteral(ORVAN_SOURCE_DIR "/qml");
  QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const std::string file = QDir(root).relativeFilePath(it.next()).toStdString();
    if (file.starts_with("Orvan/")) continue;  // the shared pieces
    // Cuts the four characters of .qml: Shell.qml becomes Shell.
    const std::string path = file.substr(0, file.size() - 4);
    EXPECT_TRUE(registered.count(file) == 1 || unregistered.count(path) == 1)
        << file << " is opened by no registered component: add it to RegisteredTemplates()";
  }
}

}  // namespace
}  // namespace orvan::ui

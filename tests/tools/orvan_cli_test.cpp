/*
 * Runs the new, show, decode and encode commands of orvan-cli and checks their exit codes, both
 * output streams and the files they leave. A test works in a temporary folder of its own: it puts
 * a save there with NewGame or Write, then passes the bare file name to the next command. Section
 * cuts one block out of the text of show so that its lines can be compared exactly.
 * ExpectOneLineError holds the form of a refusal: exit code 1 for a file that cannot be used, 2
 * for a wrong command line, one line on stderr and nothing on stdout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/temp_folder.h"
#include "save/security_util.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using test::CliRun;
using test::ReadFileText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The lines of a summary section: from its title line to the next blank line.
std::vector<std::string> Section(const std::string& summary, const std::string& titleStart) {
  std::istringstream in(summary);
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Only a blank line after the title ends the section; those before it are passed over. If no
    // line starts with the title, the result is empty.
    if (inside && line.empty()) break;
    if (inside) lines.push_back(line);
    // Set last in the loop, so that the title line itself is not collected. The title is matched
    // by its start, which lets callers leave out what follows, such as a count.
    inside = inside || line.starts_with(titleStart);
  }
  return lines;
}

// One line on stderr, saying what is wrong.
void ExpectOneLineError(const CliRun& run, int exitCode, const std::string& reason) {
  EXPECT_EQ(run.exitCode, exitCode) << run.err;
  EXPECT_THAT(run.err, HasSubstr(reason));
  // Counting line breaks also demands that the message ends with one: text without a final break
  // would count 0.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.out, "");
}

class OrvanCli : public testing::Test {
 protected:
  // The input becomes the standard input of the command, which only encode with "-" needs here.
  CliRun Run(const std::vector<std::string>& arguments, const std::string& input = {}) {
    return test::RunCli(folder_.path(), arguments, input);
  }
  std::string Read(const std::string& name) const { return ReadFileText(folder_ / name); }
  // Binary mode keeps the bytes as given, which the comparisons of whole files rely on.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // The default seed makes two calls with different file names write the same bytes; a test that
  // wants another world passes its own seed.
  void NewGame(const std::string& out, const std::string& seed = "7") {
    const CliRun run = Run({"new", "--name", "大汉国", "--difficulty", "1", "--seed", seed, "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  test::TempFolder folder_;
};

TEST_F(OrvanCli, NewGameShowsNineCountriesAndThePlayersCapital) {
  NewGame("a.save");
  const CliRun show = Run({"show", "a.save"});
  ASSERT_EQ(show.exitCode, 0) << show.err;
  EXPECT_THAT(show.out, StartsWith("Game date: 0700/01/01 00:00:00\n"));

  const std::vector<std::string> countries = Section(show.out, "Countries");
  // Fatal, because countries.back() below needs a line to look at. The player's country is the
  // last of the nine.
  ASSERT_EQ(countries.size(), 9u) << show.out;
  for (const std::string& country : countries) {
    EXPECT_THAT(country, HasSubstr("1 city  中立  capital "));
    EXPECT_THAT(country, testing::ContainsRegex("#[0-9A-F]{8}"));
  }
  EXPECT_THAT(countries.back(),
              StartsWith("  大汉国 (9999999)  #FF00006B  1 city  中立  capital 大汉主城 (city "));

  const std::vector<std::string> cities = Section(show.out, "Player's cities");
  // One line for the city, one for the plots title, three plots, one for soldiers and one for
  // generals: 7.
  ASSERT_EQ(cities.size(), 7u) << show.out;
  EXPECT_THAT(cities[0], testing::MatchesRegex("  大汉主城 \\(city [0-9]+\\)  level 1  gold 1000  food 0"));
  // Starts at the second line, as the first holds a city number and was matched by pattern above.
  EXPECT_THAT(std::vector<std::string>(cities.begin() + 1, cities.end()),
              ElementsAre("    plots:", "      空  level 1  empty", "      空  level 1  empty",
                          "      空  level 1  empty", "    soldiers: none", "    generals: none"));
  EXPECT_THAT(show.out, testing::Not(HasSubstr("Event log")));
}

TEST_F(OrvanCli, SameSeedGivesTheSameFile) {
  NewGame("a.save");
  NewGame("b.save");
  NewGame("c.save", "8");
  EXPECT_EQ(Read("a.save"), Read("b.save"));
  // Without this check, a command that ignored the seed would pass the test.
  EXPECT_NE(Read("a.save"), Read("c.save"));
}

TEST_F(OrvanCli, NameIsTrimmedAndUnseededGamesDiffer) {
  // The name has an ideographic space and a plain space in front and a tab behind, so trimming has
  // to know more than ASCII blanks.
  const std::vector<std::string> arguments = {"new", "--name", "\u3000 秦国\t", "--difficulty",
                                              "3",   "--out",  "a.save"};
  const CliRun first = Run(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("秦国, difficulty 3, seed "));
  // Read before the second run, which writes over the same file.
  const std::string firstSave = Read("a.save");
  ASSERT_EQ(Run(arguments).exitCode, 0);
  EXPECT_NE(Read("a.save"), firstSave);

  const CliRun show = Run({"show", "a.save"});
  EXPECT_THAT(show.out, HasSubstr("Player: 秦国  difficulty 3"));
  // The capital's name drops the last character of the country's: 秦国 gives 秦主城, as 大汉国 gives 大汉主城.
  EXPECT_THAT(show.out, HasSubstr("  秦主城 (city "));
}

TEST_F(OrvanCli, DecodeThenEncodeGivesTheSameFile) {
  NewGame("a.save");
  const CliRun decode = Run({"decode", "a.save"});
  ASSERT_EQ(decode.exitCode, 0) << decode.err;
  EXPECT_THAT(decode.out, StartsWith("{\n  \"key\": {\n    \"countryMap\": {\n"));
  Write("a.json", decode.out);
  const CliRun encode = Run({"encode", "a.json", "--out", "b.save"});
  ASSERT_EQ(encode.exitCode, 0) << encode.err;
  // Compares bytes, so decode may lose nothing, neither a field nor the order of keys.
  EXPECT_EQ(Read("b.save"), Read("a.save"));
  // From stdin too.
  ASSERT_EQ(Run({"encode", "-", "--out=c.save"}, decode.out).exitCode, 0);
  // This save was asked for as --out=c.save, so the joined spelling of the option is covered along
  // with the separate one.
  EXPECT_EQ(Read("c.save"), Read("a.save"));
}

// Standard input is read no further than a file: an endless stream is refused as too large, as a
// file of that size would be, instead of being read until memory runs out.
TEST_F(OrvanCli, EncodeFromAnEndlessStandardInputStopsAtTheLargestText) {
  const CliRun endless = test::RunCliReading(folder_.path(), {"encode", "-", "--out", "c.save"}, "/dev/zero");
  EXPECT_NE(endless.exitCode, 0);
  EXPECT_THAT(endless.err, HasSubstr("the JSON text is larger than"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "c.save"));
}

TEST_F(OrvanCli, ShowsExpeditionsAndTheEventLogOfASave) {
  // Works on a copy in the temporary folder, so the committed file is never handed to the command.
  const std::string save = ReadFileText(std::string(ORVAN_TEST_DATA) + "/save/every_field.save");
  Write("every.save", save);
  const CliRun show = Run({"show", "every.save"});
  ASSERT_EQ(show.exitCode, 0) << show.err;
  // One matcher in ElementsAre also demands that there is exactly one expedition.
  EXPECT_THAT(Section(show.out, "Expeditions"), ElementsAre(HasSubstr(": 新城 (city 42) -> ")));
  EXPECT_THAT(Section(show.out, "Expeditions")[0],
              HasSubstr("48 h left  9000000000 soldiers  1 general  gold 700"));
  const std::vector<std::string> log = Section(show.out, "Event log (newest first)");
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log[0], StartsWith("  元年 0712/03/15  \"引号\""));
  // This gold, like the 9000000000 soldiers above, does not fit in 32 bits, so a narrowed number
  // anywhere on the way would show.
  EXPECT_THAT(show.out, HasSubstr("  新城 (city 42)  level 4  gold 123456789012  food 5000\n"));
  EXPECT_THAT(show.out, HasSubstr("      金矿  level 3  upgrading, 17 h left\n"));
  EXPECT_THAT(show.out, HasSubstr("      三级骑兵  120\n"));
  EXPECT_THAT(show.out, HasSubstr("      张三  star 4  level 7  hp 140  command 120  buff 12.5\n"));
}

TEST_F(OrvanCli, BrokenSavesAreRefusedWithAReason) {
  NewGame("good.save");
  const std::string good = Read("good.save");
  // Text that is not Base64, a save cut to a third, an empty file, and sound Base64 around JSON
  // with too few cities. The cut save is held only to "not a save", without a closer reason.
  const std::pair<std::string, std::string> cases[] = {
      {"garbage", "not a save: the text is not Base64"},
      {good.substr(0, good.size() / 3), "not a save"},
      {"", "not a save: the text is empty"},
      {SecurityUtil::EncodeBase64("{\"key\":{\"cityList\":[]}}"), "cityList: expected 100 cities, found 0"},
  };
  for (const auto& [text, reason] : cases) {
    Write("broken.save", text);
    // The reason follows the command and file name directly, so the whole start of the message is
    // fixed, and both commands must give the same reason.
    ExpectOneLineError(Run({"show", "broken.save"}), 1, "orvan-cli show: broken.save: " + reason);
    ExpectOneLineError(Run({"decode", "broken.save"}), 1, "orvan-cli decode: broken.save: " + reason);
  }
  ExpectOneLineError(Run({"show", "missing.save"}), 1, "missing.save: No such file or directory");
}

TEST_F(OrvanCli, EncodeRefusesJsonThatIsNotAGameAndKeepsTheOldFile) {
  NewGame("a.save");
  const std::string before = Read("a.save");
  const std::string json = Run({"decode", "a.save"}).out;
  // The last case edits a copy of good JSON: the 10 characters of "golds": 0 give way to a text
  // value. find stops at the first match, which is why the error names cityList[0].
  const std::pair<std::string, std::string> cases[] = {
      {"{\"key\":", "not JSON (parse error"},
      {"[]", "the document is not a JSON object"},
      {"{\"key\":{}}", "cityList: expected 100 cities, found 0"},
      {std::string(json).replace(json.find("\"golds\": 0"), 10, "\"golds\": \"x\""),
       "cityList[0].golds: expected a whole number, found a text"},
  };
  for (const auto& [text, reason] : cases) {
    Write("broken.json", text);
    ExpectOneLineError(Run({"encode", "broken.json", "--out", "a.save"}), 1,
                       "orvan-cli encode: broken.json: " + reason);
  }
  // a.save was the --out of each refused encode, so its old bytes must still be there.
  EXPECT_EQ(Read("a.save"), before);
  // The full list of names also rules out temporary files left by the refused writes.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.save", "broken.json"));
}

TEST_F(OrvanCli, UsageErrorsExitWithTwo) {
  // The cases include names that are blank after trimming and the byte 0xFF, which no UTF-8 text
  // contains.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "orvan-cli: missing command"},
      {{"play"}, "orvan-cli: unknown command 'play'"},
      {{"new", "--difficulty", "1", "--out", "a.save"}, "orvan-cli new: --name is required"},
      {{"new", "--name", " \u3000", "--difficulty", "1", "--out", "a.save"}, "--name is empty"},
      {{"new", "--name", "\xff", "--difficulty", "1", "--out", "a.save"}, "--name is not UTF-8 text"},
      {{"new", "--name", "汉", "--difficulty", "4", "--out", "a.save"},
       "--difficulty must be a whole number from 1 to 3"},
      {{"new", "--name", "汉", "--difficulty", "1", "--seed", "-1", "--out", "a.save"}, "--seed must be"},
      {{"new", "--name", "汉", "--difficulty", "1"}, "--out is required"},
      {{"new", "--name", "汉", "--name", "秦", "--difficulty", "1", "--out", "a.save"},
       "--name is given twice"},
      {{"new", "--name"}, "--name needs a value"},
      {{"show"}, "orvan-cli show: missing FILE"},
      {{"show", "a.save", "b.save"}, "unexpected argument 'b.save'"},
      {{"decode", "--pretty", "a.save"}, "unknown option '--pretty'"},
      {{"encode", "a.json"}, "orvan-cli encode: --out is required"},
  };
  for (const auto& [arguments, reason] : cases) {
    // Adds the arguments to a failure message, as the cases share the same checks.
    SCOPED_TRACE(testing::PrintToString(arguments));
    ExpectOneLineError(Run(arguments), 2, reason);
  }
  // Nothing was written, even where --out was given. The files named in these cases do not exist
  // either, yet the exit code is 2 and not 1: the command line is judged before any file is
  // opened.
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(OrvanCli, EveryCommandHasHelp) {
  const CliRun overview = Run({"--help"});
  EXPECT_EQ(overview.exitCode, 0);
  // The type is spelled out because the list holds plain C strings, and the + below needs a
  // std::string.
  for (const std::string command : {"new", "show", "decode", "encode"}) {
    // The line break and two spaces tie the match to an entry of the command list, not to a
    // mention in running text.
    EXPECT_THAT(overview.out, HasSubstr("\n  " + command + " ")) << overview.out;
    const CliRun help = Run({command, "--help"});
    EXPECT_EQ(help.exitCode, 0) << command;
    EXPECT_THAT(help.out, StartsWith("Usage: orvan-cli " + command + " ")) << command;
    EXPECT_EQ(help.err, "");
  }
}

}  // namespace
}  // namespace orvan

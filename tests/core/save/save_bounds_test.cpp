// The reader's bounds and what the file reader refuses: a crafted or damaged text is refused with a
// reason in a moment, whatever its shape, and a file that is no file is refused without waiting.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "model/records.h"
#include "save/atomic_file.h"
#include "save/save_codec.h"
#include "save/security_util.h"
#include "save_fixtures.h"
#include "temp_folder.h"

namespace orvan {
namespace {

using save_test::Json;
using save_test::SaveTextOf;
using testing::HasSubstr;

// The new game's document with `value` spliced in as the text of an unknown field of the state.
std::string DocumentWithField(const std::string& value) {
  std::string document = SaveCodec::ToDocument(*save_test::NewGame()).dump();
  document.insert(document.size() - 2, ",\"futureField\":" + value);
  return document;
}

TEST(SaveBounds, NestingIsRefusedPastItsBoundAndAcceptedWithinIt) {
  const auto nested = [](std::size_t levels) {
    return DocumentWithField(std::string(levels, '[') + std::string(levels, ']'));
  };
  // The state is at level 2 and its field at level 3: 14 levels of lists reach the bound of 16.
  EXPECT_TRUE(SaveCodec::FromJsonText(nested(SaveCodec::kMaxNesting - 2)));
  for (std::size_t levels : {SaveCodec::kMaxNesting - 1, std::size_t{50000}}) {
    const LoadResult loaded = SaveCodec::FromJsonText(nested(levels));
    EXPECT_EQ(loaded.error(), "futureField: nested deeper than 16 levels") << levels;
  }
}

TEST(SaveBounds, ListsAndMapsAreRefusedPastTheirBound) {
  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  Json stacks = Json::object();
  for (std::size_t i = 0; i <= SaveCodec::kMaxMapEntries; ++i) {
    const std::string name = "s" + std::to_string(i);
    stacks.push_back({name, {{"name", name}}});  // appended, so the test stays linear too
  }
  Json tooManyStacks = document;
  tooManyStacks["key"]["cityList"][3]["soldierMap"] = stacks;
  EXPECT_EQ(SaveCodec::FromDocument(tooManyStacks).error(), "cityList[3].soldierMap: more than 1000 entries");
  stacks.erase("s0");
  tooManyStacks["key"]["cityList"][3]["soldierMap"] = stacks;
  EXPECT_TRUE(SaveCodec::FromDocument(tooManyStacks)) << "exactly at the bound";

  Json tooManyPlots = document;
  tooManyPlots["key"]["cityList"][0]["buildList"] =
      Json(Json::array_t(SaveCodec::kMaxListEntries + 1, Json::object()));
  EXPECT_EQ(SaveCodec::FromDocument(tooManyPlots).error(), "cityList[0].buildList: more than 10000 entries");
}

// A field of a newer game is skipped, yet bounded as the known ones are: its lists as lists, its
// records as maps, and the unknown fields of a record, or of the document beside "key", as a map's entries.
TEST(SaveBounds, UnknownFieldsHaveTheBoundsOfKnownOnes) {
  const auto list = [](std::size_t entries) { return Json(Json::array_t(entries, 0)).dump(); };
  const auto record = [](std::size_t keys) {
    Json object = Json::object();
    for (std::size_t i = 0; i < keys; ++i) object.push_back({"k" + std::to_string(i), Json::array()});
    return object;
  };
  EXPECT_TRUE(SaveCodec::FromJsonText(DocumentWithField(list(SaveCodec::kMaxListEntries))));
  EXPECT_EQ(SaveCodec::FromJsonText(DocumentWithField(list(SaveCodec::kMaxListEntries + 1))).error(),
            "futureField: more than 10000 entries");
  const std::string nestedList = "[" + list(SaveCodec::kMaxListEntries + 1) + "]";
  EXPECT_EQ(SaveCodec::FromJsonText(DocumentWithField(nestedList)).error(),
            "futureField: more than 10000 entries");
  EXPECT_TRUE(SaveCodec::FromJsonText(DocumentWithField(record(SaveCodec::kMaxMapEntries).dump())));
  EXPECT_EQ(SaveCodec::FromJsonText(DocumentWithField(record(SaveCodec::kMaxMapEntries + 1).dump())).error(),
            "futureField: more than 1000 entries");

  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  Json city = document["key"]["cityList"][4];
  for (std::size_t i = 0; i < SaveCodec::kMaxMapEntries; ++i) city["x" + std::to_string(i)] = 0;
  document["key"]["cityList"][4] = city;
  EXPECT_TRUE(SaveCodec::FromDocument(document)) << "exactly at the bound";
  city["one more"] = 0;
  document["key"]["cityList"][4] = city;
  EXPECT_EQ(SaveCodec::FromDocument(document).error(), "cityList[4]: more than 1000 entries");

  Json besideTheState = SaveCodec::ToDocument(*save_test::NewGame());
  for (std::size_t i = 0; i <= SaveCodec::kMaxMapEntries; ++i) besideTheState["x" + std::to_string(i)] = 0;
  EXPECT_EQ(SaveCodec::FromDocument(besideTheState).error(), "more than 1000 entries");
}

TEST(SaveBounds, TextsLargerThanTheirBoundAreRefusedUnread) {
  const std::string save(SaveCodec::kMaxSaveBytes + 1, 'A');
  EXPECT_EQ(SaveCodec::FromSaveText(save).error(), "not a save: the text is larger than 16 MiB");
  const std::string json(SaveCodec::kMaxJsonTextBytes + 1, ' ');
  EXPECT_EQ(SaveCodec::FromJsonText(json).error(), "the JSON text is larger than 64 MiB");
}

// A key met twice keeps its first place and takes its last value, as a JSON object would.
TEST(SaveBounds, ARepeatedKeyTakesTheLastValueInTheFirstPlace) {
  const StatePtr game = save_test::NewGame();
  std::string stack = R"({"name":"一级步兵","level":1,"type":0,"count":)";
  Json document = SaveCodec::ToDocument(*game);
  document["key"]["cityList"][0]["soldierMap"] = "@";
  std::string text = document.dump();
  text.replace(
      text.find("\"@\""), 3,
      "{\"一级步兵\":" + stack + "1},\"一级弓兵\":{\"name\":\"一级弓兵\"},\"一级步兵\":" + stack + "7}}");
  const LoadResult loaded = SaveCodec::FromJsonText(text);
  ASSERT_TRUE(loaded) << loaded.error();
  const SoldierMap& stacks = loaded.value()->City(0).soldierMap;
  ASSERT_EQ(stacks.size(), 2u);
  EXPECT_EQ(stacks.begin()->first, "一级步兵");
  EXPECT_EQ(stacks.begin()->second.count, 7);
}

TEST(SaveBounds, WhiteSpaceAfterTheBase64IsAccepted) {
  const std::string good = SaveCodec::ToSaveText(*save_test::NewGame());
  for (const char* end : {"\n", "\r\n", " \t\n\n"}) {
    const LoadResult loaded = SaveCodec::FromSaveText(good + end);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(SaveCodec::ToSaveText(*loaded.value()), good);
  }
  EXPECT_EQ(SaveCodec::FromSaveText(" \n").error(), "not a save: the text is empty");
}

TEST(SaveBounds, AWholeNumberBeyond64BitsIsOutOfRange) {
  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  std::string text = document.dump();
  const std::string golds = "\"golds\":1000";
  text.replace(text.find(golds), golds.size(), "\"golds\":18446744073709551616");
  EXPECT_THAT(SaveCodec::FromJsonText(text).error(),
              HasSubstr("].golds: 18446744073709551616 is too large, out of range (-9223372036854775808 to "
                        "9223372036854775807)"));
  text.replace(text.find("18446744073709551616"), 20, "1.5e300");
  EXPECT_THAT(SaveCodec::FromJsonText(text).error(),
              HasSubstr("expected a whole number, found a floating-point"));
}

TEST(ReadAll, RefusesWhatIsNotARegularFileWithoutWaiting) {
  test::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const std::pair<std::filesystem::path, int> cases[] = {
      {folder / "pipe", AtomicFile::kNotARegularFile},
      {"/dev/zero", AtomicFile::kNotARegularFile},
      {folder.path(), EISDIR},
      {folder / "missing", ENOENT},
  };
  for (const auto& [path, error] : cases) {
    FileResult result;
    EXPECT_FALSE(AtomicFile::ReadAll(path, &result)) << path;
    EXPECT_EQ(result.error, error) << path;
  }
  FileResult result;
  result.error = AtomicFile::kNotARegularFile;
  EXPECT_EQ(AtomicFile::ErrorText(result), "not a regular file");
}

TEST(ReadAll, ReadsNoFurtherThanOneByteOverItsBound) {
  test::TempFolder folder;
  { std::ofstream(folder / "big") << std::string(1000, 'x'); }
  EXPECT_EQ(AtomicFile::ReadAll(folder / "big", nullptr, 10)->size(), 11u);
  EXPECT_EQ(AtomicFile::ReadAll(folder / "big", nullptr, 1000)->size(), 1000u);
}

}  // namespace
}  // namespace orvan

namespace orvan {
namespace {

// The writer writes the document's text itself; it must be the very text nlohmann::json would dump,
// or a save would change between two saves of the same game.
TEST(SaveWriter, WritesExactlyTheDumpOfTheDocument) {
  StatePtr state = save_test::EveryFieldSet();
  state->City(0).Rename("控\x01\x1f\x7f\"\\/\b\f\n\r\t名");
  state->City(1).Rename("坏\xff\xc0名");
  state->City(2).Rename("");
  state->messageList = {"", "元年 0700/01/01  𝄞 emoji"};
  const double buffs[] = {0.1, 1e21, 1e-7, -0.0, 123456789.125, 5e-324, 1.7976931348623157e308};
  for (std::size_t i = 0; i < std::size(buffs); ++i) {
    GeneralModel general;
    general.buff = buffs[i];
    state->City(3).generalList.push_back(general);
  }
  state->City(4).soldierMap.clear();
  state->City(4).warehouse.clear();
  const Json document = SaveCodec::ToDocument(*state);
  const std::string decoded = SaveCodec::DecodeToJsonText(SaveCodec::ToSaveText(*state)).value();
  EXPECT_EQ(SecurityUtil::DecodeBase64Bytes(SaveCodec::ToSaveText(*state)),
            document.dump(-1, ' ', false, Json::error_handler_t::replace));
  const LoadResult again = SaveCodec::FromSaveText(SaveCodec::ToSaveText(*state));
  ASSERT_TRUE(again) << again.error();
  EXPECT_EQ(decoded,
            SaveCodec::ToDocument(*again.value()).dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace
}  // namespace orvan

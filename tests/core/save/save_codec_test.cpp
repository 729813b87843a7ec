/*
 * Checks the save codec both ways: a state written as Base64 of one-line JSON must come back the
 * same, and damaged or foreign text must be refused with a reason. Many tests turn a NewGame or
 * EveryFieldSet state into a document, change an entry, wrap it with SaveTextOf and load it
 * through FromSaveText; comparing documents or whole texts then shows a difference anywhere. What
 * is not saved, such as serials, capital marks and plot counts, has to be worked out again by the
 * load. A committed save file pins the format itself.
 */
#include "save/save_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "save/atomic_file.h"
#include "save_fixtures.h"
#include "world_builder.h"

namespace orvan {
namespace {

using save_test::Json;
using save_test::SaveTextOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Loads a text that is expected to be good. EXPECT reports a refusal with its reason but does not
// end the test, so the result is then nullptr and callers must ASSERT on it before they use the
// state.
StatePtr Load(const std::string& saveText) {
  LoadResult loaded = SaveCodec::FromSaveText(saveText);
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded ? loaded.value() : nullptr;
}

// Keeps the document's own order, so ElementsAre on the result checks the order in which fields
// are written, not just which ones are there.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(SaveCodec, NewGameRoundTripIsByteIdentical) {
  const StatePtr state = save_test::NewGame();
  const std::string text = SaveCodec::ToSaveText(*state);
  const StatePtr loaded = Load(text);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded), text);
  // Equal texts would not show a part that both writings leave out, so a few values are also
  // checked in the loaded state.
  EXPECT_EQ(loaded->cityList.size(), 100u);
  EXPECT_EQ(loaded->countryMap.size(), 9u);
  EXPECT_EQ(loaded->City(loaded->selectId).golds, 1000);
}

// The capital mark is not saved: a loaded world knows its capitals from their names, so the
// computer's capitals go on training faster after a load and a city renamed before the save does not.
TEST(SaveCodec, LoadedCitiesKnowTheirCapitalsFromTheirNames) {
  const StatePtr state = save_test::NewGame();
  CityModel* renamed = nullptr;
  for (auto& city : state->cityList) {
    // The loop goes on after a match, so the last computer capital found is the one renamed. The
    // pointer stays good because the list is not changed before it is used.
    if (city.IsComputers() && city.HasCapitalName()) renamed = &city;
  }
  ASSERT_NE(renamed, nullptr);
  renamed->Rename("芸璐");
  const StatePtr loaded = Load(SaveCodec::ToSaveText(*state));
  ASSERT_NE(loaded, nullptr);
  // One capital has lost its name, so eight of the nine remain.
  int capitals = 0;
  for (auto& city : loaded->cityList) {
    // The rename took away the 主城 that makes a name a capital's. The loaded mark has to agree with
    // the name in each city, whatever the city was before the save.
    EXPECT_EQ(city.HasCapitalName(), city.Name().find("主城") != std::string::npos) << city.Name();
    if (city.HasCapitalName()) ++capitals;
  }
  // Seven computer capitals and the player's.
  EXPECT_EQ(capitals, 8);
  EXPECT_FALSE(loaded->City(renamed->id).HasCapitalName());
}

// Nor are the serials of workshop orders, nor what the names of goods say of them: a loaded world
// gives each order a serial of its own, which no order of the saved world had, and knows the level
// and kind of its goods from their names.
TEST(SaveCodec, LoadedOrdersGetSerialsOfTheirOwnAndGoodsTheirFacts) {
  const StatePtr state = save_test::NewGame();
  CityModel& city = state->City(state->selectId);
  worlds::City(*state, city)
      .QueueGoods(worlds::Goods("三级弓兵装备").Count(2).Hours(20))
      .QueueGoods(worlds::Goods("一级砖").Count(1).Hours(10))
      .Store(worlds::Goods("二级骑兵装备").Count(4));
  const StatePtr loaded = Load(SaveCodec::ToSaveText(*state));
  ASSERT_NE(loaded, nullptr);
  const CityModel& read = loaded->City(state->selectId);
  // The lists compare equal although the checks below require their serials to differ, so the
  // comparison of orders leaves serials out.
  ASSERT_EQ(read.propBuildList, city.propBuildList);
  // A set drops repeats, so it ends up as large as the queue only if no two orders share a serial.
  std::set<std::uint64_t> serials;
  for (std::size_t place = 0; place < read.propBuildList.size(); ++place) {
    EXPECT_NE(read.propBuildList.SerialAt(place), 0U);
    serials.insert(read.propBuildList.SerialAt(place));
  }
  EXPECT_EQ(serials.size(), read.propBuildList.size());
  for (std::size_t place = 0; place < city.propBuildList.size(); ++place) {
    // A serial kept from before the load must find nothing. If numbers were used again, an old one
    // could name a different order.
    EXPECT_EQ(read.propBuildList.Find(city.propBuildList.SerialAt(place)), nullptr)
        << "a serial of the saved world names nothing";
  }
  EXPECT_EQ(read.propBuildList[0].name.Facts(), GoodsKey("三级弓兵装备"));
  const PropModel* stored = read.warehouse.Find("二级骑兵装备");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->name.Facts(), GoodsKey("二级骑兵装备"));
  EXPECT_TRUE(stored->name.Facts().IsTrainingEquipment());
}

// Serials are not saved: the orders read are numbered again, the generals read get serials of their
// own, and the text written back is the same.
TEST(SaveCodec, OrdersAndGeneralsReadAreNamedAfresh) {
  const StatePtr state = save_test::EveryFieldSet();
  CityModel& city = state->City(42);
  // The fixture already has one order in this city; a second is needed to show that the two are
  // numbered apart.
  city.QueueSoldiers(worlds::Stack("一级步兵", 1, 4, 8));
  const std::string text = SaveCodec::ToSaveText(*state);
  const StatePtr loaded = Load(text);
  ASSERT_NE(loaded, nullptr);
  const TrainingQueue& queue = loaded->City(42).soldierBuildList;
  ASSERT_EQ(queue.size(), 2U);
  EXPECT_NE(queue[0].OrderSerial(), 0U);
  EXPECT_NE(queue[0].OrderSerial(), queue[1].OrderSerial());
  // Looks the second order up by its new serial, so the numbers are shown to work for finding an
  // order and not just to differ.
  EXPECT_EQ(loaded->City(42).FindTrainingOrder(queue[1].OrderSerial())->Name(), "一级步兵");
  ASSERT_EQ(loaded->City(42).generalList.size(), city.generalList.size());
  EXPECT_NE(loaded->City(42).generalList[0].serial, city.generalList[0].serial);
  // The generals' serials differ between the two worlds, yet the texts are equal, so no serial has
  // found its way into the save.
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded), text);
}

// What a city knows of its plots is not saved either: the plots are made from their saved fields,
// each yields what its name says (whatever its code), and the city counts them again.
TEST(SaveCodec, LoadedCitiesCountTheirPlotsAgain) {
  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  // A reference into the document, so the plots pushed below land in city 42 of the save that is
  // loaded.
  Json& plots = document["key"]["cityList"][42]["buildList"];
  plots = Json::array();
  // Type 6 is also the code of the workshop 工部 below. The name decides what the plot yields, so
  // this one is a gold mine, and its level 3 gives the gold base of 9.
  plots.push_back({{"name", "金矿"}, {"level", 3}, {"type", 6}, {"isBuild", true}});
  plots.push_back({{"name", "农田"}, {"level", 2}, {"type", 2}, {"isBuild", true}});
  // Built and being upgraded at once: the plot goes on counting at its present level, 4, during
  // the work.
  plots.push_back({{"name", "工部"}, {"level", 4}, {"type", 6}, {"isBuild", true}, {"isUpdate", true}});
  // Without "isBuild" the plot is read as not yet built. Of the two farms only the one of level 2
  // counts, which gives one farm and a food base of 4.
  plots.push_back({{"name", "农田"}, {"level", 5}, {"type", 2}});
  const StatePtr loaded = Load(SaveTextOf(document));
  ASSERT_NE(loaded, nullptr);
  const CityModel& city = loaded->City(42);
  EXPECT_EQ(city.buildList[0].Yield(), PlotYield::kGold);
  EXPECT_EQ(city.buildList.Yields().goldBase, 9);
  EXPECT_EQ(city.buildList.Yields().foodBase, 4) << "the farm under construction yields nothing yet";
  EXPECT_EQ(city.buildList.Yields().farms, 1);
  EXPECT_EQ(city.WorkshopLevel(), 4) << "the workshop being upgraded, and the mine of the workshop's code";
}

TEST(SaveCodec, SaveTextIsBase64OfOneLineJsonUnderKey) {
  const StatePtr state = save_test::EveryFieldSet();
  const std::string text = SaveCodec::ToSaveText(*state);
  // Base64 ends in "=" only when the number of bytes is not a multiple of three. This fixture has
  // such a length, so the decoding below covers padding too.
  ASSERT_EQ(text.back(), '=');
  const auto document = SecurityUtil::DecodeBase64(text);
  ASSERT_TRUE(document);
  // JSON escapes line breaks and tabs inside texts, so a raw one could only come from the layout.
  EXPECT_EQ(document->find_first_of("\r\n\t"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. It fixes countryMap as the first field of the state.
  EXPECT_EQ(document->rfind("{\"key\":{\"countryMap\":{", 0), 0u) << document->substr(0, 40);
  // Texts are kept as UTF-8, not as \u escapes.
  EXPECT_THAT(*document, HasSubstr("\"新城\""));
  EXPECT_EQ(Json::parse(*document), SaveCodec::ToDocument(*state));
}

// Serials of expeditions are not saved: a load numbers those it reads, each its own, so the war
// room and a recall can name them.
TEST(SaveCodec, ALoadNumbersTheExpeditionsItReads) {
  const StatePtr state = save_test::EveryFieldSet();
  // Sends another expedition made from the first, so the load has more than one to number.
  state->SendExpedition(state->attrList.at(0));
  const StatePtr loaded = Load(SaveCodec::ToSaveText(*state));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->attrList.size(), state->attrList.size());
  for (std::size_t i = 0; i < loaded->attrList.size(); ++i) {
    const AttrModel& attr = loaded->attrList[i];
    EXPECT_NE(attr.serial, 0U) << i;
    // Compares addresses, not contents. If two expeditions shared a serial, the search would give
    // the same one for both and the check would fail for the other.
    EXPECT_EQ(loaded->FindExpedition(attr.serial), &attr) << i;
  }
  EXPECT_EQ(SaveCodec::ToDocument(*loaded), SaveCodec::ToDocument(*state)) << "the serial is not saved";
}

TEST(SaveCodec, EveryFieldOfEveryRecordSurvives) {
  const StatePtr state = save_test::EveryFieldSet();
  const StatePtr loaded = Load(SaveCodec::ToSaveText(*state));
  ASSERT_NE(loaded, nullptr);
  // Comparing documents covers each field that is written; the values below are checked in the
  // state as well, where a field missing from the writer would show.
  EXPECT_EQ(SaveCodec::ToDocument(*loaded), SaveCodec::ToDocument(*state));
  EXPECT_EQ(loaded->messageList, state->messageList);
  EXPECT_EQ(loaded->threadId, 4242);
  EXPECT_EQ(loaded->timeDate, GameDate::Of(712, 3, 15, 1));
  // Larger than 2147483647, like the count of 9000000000 below, so an amount squeezed into 32 bits
  // on the way would come back changed.
  EXPECT_EQ(loaded->City(42).golds, 123456789012);
  EXPECT_EQ(loaded->attrList.at(0).soldierList.Find("二五级步兵")->count, 9000000000);
  EXPECT_EQ(loaded->attrList.at(0).generalList.at(0).buff, 99.75);
  // Colours come back as the very same floats.
  for (int id = 0; id < kCityCount; ++id) {
    // Comparing bits is stricter than ==, which takes 0.0 and -0.0 for equal.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded->City(id).color2[i]),
                std::bit_cast<std::uint32_t>(state->City(id).color2[i]));
    }
  }
}

TEST(SaveCodec, WritesFieldsInTheSaveOrder) {
  const Json root = SaveCodec::ToDocument(*save_test::EveryFieldSet());
  ASSERT_THAT(KeysOf(root), ElementsAre("key"));
  const Json& state = root["key"];
  // Eleven fields: "history" and "goalsClosed" are missing because they are written only when
  // there is something to record. Reordering the others would change the text of saves that are
  // otherwise equal, and the committed save would no longer match.
  EXPECT_THAT(KeysOf(state), ElementsAre("countryMap", "cityList", "threadId", "attrList", "messageList",
                                         "timeDate", "isPlaying", "time", "selectId", "difficulty", "isOne"));
  EXPECT_THAT(KeysOf(state["countryMap"]["9999999"]),
              ElementsAre("id", "name", "cityIds", "color2", "cityNum", "enemy"));
  const Json& city = state["cityList"][42];
  EXPECT_THAT(KeysOf(city),
              ElementsAre("id", "name", "ascription", "color2", "buildList", "generalList", "soldierMap",
                          "defensesList", "soldierBuildList", "warehouse", "propBuildList", "golds", "foods",
                          "level", "isUp", "time", "aiBuildList"));
  EXPECT_THAT(KeysOf(city["buildList"][0]),
              ElementsAre("name", "level", "type", "isBuild", "isUpdate", "time"));
  EXPECT_THAT(KeysOf(city["defensesList"][0]), ElementsAre("level", "maxValue", "value", "time", "isBuild"));
  EXPECT_THAT(KeysOf(city["generalList"][0]),
              ElementsAre("name", "level", "age", "maxHp", "hp", "command", "buff", "star"));
  EXPECT_THAT(KeysOf(city["soldierMap"]["三级骑兵"]), ElementsAre("name", "level", "type", "count", "time"));
  EXPECT_THAT(KeysOf(city["warehouse"]["粮食"]), ElementsAre("name", "count", "price", "isSale", "time"));
  EXPECT_THAT(KeysOf(state["attrList"][0]), ElementsAre("time", "endCity", "soldierList", "propList", "cost",
                                                        "generalList", "countryId", "startCity"));
  // Values in their JSON form.
  EXPECT_EQ(state["timeDate"], "0712-03-15T01:00:00");
  EXPECT_EQ(state["threadId"], 4242);
  // Colours are floats in the state. A float 0.1 simply widened to a double would be written as
  // 0.10000000149011612, so the document has to hold the short decimal that still reads back as
  // the same float.
  EXPECT_EQ(city["color2"].dump(), "[0.1,0.2,0.3,0.4]");
  EXPECT_THAT(KeysOf(state["countryMap"]), testing::Contains("9999999"));
}

// A save written by this codec, committed so that the format cannot drift unnoticed.
TEST(SaveCodec, ReadsAndRewritesTheCommittedSaveUnchanged) {
  const auto text = AtomicFile::ReadAll(std::string(ORVAN_TEST_DATA) + "/save/every_field.save");
  ASSERT_TRUE(text);
  const StatePtr loaded = Load(*text);
  ASSERT_NE(loaded, nullptr);
  // The round trips above would still pass if writer and reader changed together. A text fixed on
  // disk does not follow such a change, so this comparison fails.
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded), *text);
  EXPECT_EQ(loaded->City(42).Name(), "新城");
  // Ties the file to the fixture: a new first message in EveryFieldSet needs a new committed save
  // too.
  EXPECT_EQ(loaded->messageList.at(0), save_test::EveryFieldSet()->messageList.at(0));
}

// One field taken out of the record under "key", at whatever depth, and a check of the value the
// loaded state has in its place.
struct MissingFieldCase {
  std::string name;
  std::function<void(Json&)> remove;
  std::function<void(const OrvanGlobal&)> expectDefault;
};

// A missing field is no error, which lets a save from before the field still load. The value left
// is the default of the record, not always zero: a city has level 1, threadId is -1, a wall's
// maximum is 10 and a plot is named 空.
TEST(SaveCodec, MissingFieldKeepsItsDefault) {
  const MissingFieldCase cases[] = {
      {"difficulty", [](Json& s) { s.erase("difficulty"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.difficulty, 0); }},
      {"isPlaying", [](Json& s) { s.erase("isPlaying"); },
       [](const OrvanGlobal& g) { EXPECT_TRUE(g.isPlaying); }},
      {"time", [](Json& s) { s.erase("time"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.time, "1989/1/1 00:00:00"); }},
      {"timeDate", [](Json& s) { s.erase("timeDate"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.timeDate, GameDate::Of(1, 1, 1)); }},
      {"threadId", [](Json& s) { s.erase("threadId"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.threadId, -1); }},
      {"attrList", [](Json& s) { s.erase("attrList"); },
       [](const OrvanGlobal& g) { EXPECT_TRUE(g.attrList.empty()); }},
      {"city golds", [](Json& s) { s["cityList"][42].erase("golds"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.City(42).golds, 0); }},
      {"city level", [](Json& s) { s["cityList"][42].erase("level"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.City(42).level, 1); }},
      {"plot name", [](Json& s) { s["cityList"][42]["buildList"][0].erase("name"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.City(42).buildList[0].Name(), "空"); }},
      {"wall maxValue", [](Json& s) { s["cityList"][42]["defensesList"][0].erase("maxValue"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.City(42).defensesList[0].MaxValue(), 10); }},
      {"country colour", [](Json& s) { s["countryMap"]["9999999"].erase("color2"); },
       [](const OrvanGlobal& g) {
         // The extra parentheses are needed: without them the macro would split its arguments at
         // the commas inside the braces.
         EXPECT_EQ(g.FindCountry(kPlayerCountryId)->color2, (Color{0, 0, 0, 0}));
       }},
      {"general buff", [](Json& s) { s["attrList"][0]["generalList"][0].erase("buff"); },
       [](const OrvanGlobal& g) { EXPECT_EQ(g.attrList[0].generalList[0].buff, 0); }},
  };
  const Json document = SaveCodec::ToDocument(*save_test::EveryFieldSet());
  for (const MissingFieldCase& c : cases) {
    // Names the case in each failure below, including one reported inside Load, which does not
    // know the case.
    SCOPED_TRACE(c.name);
    // A copy for each case, so the fields removed by earlier ones are back.
    Json edited = document;
    c.remove(edited["key"]);
    const StatePtr loaded = Load(SaveTextOf(edited));
    ASSERT_NE(loaded, nullptr);
    c.expectDefault(*loaded);
  }
}

TEST(SaveCodec, TargetBeyondTheMapIsReadAs99) {
  Json document = SaveCodec::ToDocument(*save_test::EveryFieldSet());
  // One past the last city id, 99. Just the upper side of the target is brought back onto the map:
  // a target below 0, or an origin of 100, is refused, as the broken documents below show.
  document["key"]["attrList"][0]["endCity"] = 100;
  const StatePtr loaded = Load(SaveTextOf(document));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->attrList[0].endCity, 99);
}

TEST(SaveCodec, OwnerOfZeroOrBelowIsNobody) {
  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  // An owner of 0 or less is not looked up in countryMap, so both cities load, while an unknown
  // owner such as 123 is refused. The number is kept as it was read: -7 stays -7 and is not turned
  // into 0.
  document["key"]["cityList"][5]["ascription"] = 0;
  document["key"]["cityList"][6]["ascription"] = -7;
  const StatePtr loaded = Load(SaveTextOf(document));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->City(6).Ascription(), -7);
}

TEST(SaveCodec, DecodeToJsonTextIsTheIndentedDocument) {
  const StatePtr state = save_test::EveryFieldSet();
  const TextResult json = SaveCodec::DecodeToJsonText(SaveCodec::ToSaveText(*state));
  ASSERT_TRUE(json) << json.error();
  // Two spaces for each level, against the single line inside a save.
  EXPECT_EQ(json.value().rfind("{\n  \"key\": {\n    \"countryMap\": {", 0), 0u);
  // Takes the JSON without Base64, so a decoded save can be loaded directly. The layout leaves no
  // trace in the state, and saving gives the one-line text again.
  const LoadResult back = SaveCodec::FromJsonText(json.value());
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(SaveCodec::ToSaveText(*back.value()), SaveCodec::ToSaveText(*state));
}

// One edit that breaks a rule, and a part of the reason it must give. The part is looked for
// anywhere in the message, so details that follow it may be left out.
struct BrokenCase {
  std::string name;
  std::function<void(Json&)> breakIt;
  std::string reason;
};

// Each rule the game relies on, broken once in an otherwise good save.
TEST(SaveCodec, RefusesBrokenDocumentsWithAReason) {
  // Each edit gets the record under "key", and the paths in the reasons start there too, as in
  // cityList[3].golds. Bounds are tried one step outside: 2147483648 is one more than the largest
  // 32-bit int, 9223372036854775808 one more than the largest signed 64-bit number, and -1 and 100
  // lie on either side of the city ids.
  const BrokenCase cases[] = {
      {"text for a number", [](Json& s) { s["cityList"][3]["golds"] = "many"; },
       "cityList[3].golds: expected a whole number, found a text"},
      {"fraction for a whole number", [](Json& s) { s["cityList"][3]["level"] = 1.5; },
       "cityList[3].level: expected a whole number, found a floating-point number"},
      {"int out of range", [](Json& s) { s["cityList"][3]["level"] = 2147483648LL; },
       "cityList[3].level: 2147483648 is out of range (-2147483648 to 2147483647)"},
      {"long out of range", [](Json& s) { s["cityList"][3]["golds"] = 9223372036854775808ULL; },
       "cityList[3].golds: 9223372036854775808 is out of range"},
      {"number for a bool", [](Json& s) { s["isPlaying"] = 1; }, "isPlaying: expected true or false"},
      {"number for a text", [](Json& s) { s["cityList"][0]["name"] = 5; },
       "cityList[0].name: expected a text"},
      {"record for a list", [](Json& s) { s["messageList"] = Json::object(); },
       "messageList: expected a list"},
      {"list for a map", [](Json& s) { s["cityList"][1]["soldierMap"] = Json::array(); },
       "cityList[1].soldierMap: expected a map"},
      {"short colour",
       [](Json& s) {
         // The braces make a JSON list of three numbers, one short of the four components of a
         // colour.
         s["cityList"][2]["color2"] = {1, 1, 1};
       },
       "cityList[2].color2: expected a colour"},
      {"colour out of range", [](Json& s) { s["countryMap"]["9999999"]["color2"][1] = 3.5; },
       "countryMap[\"9999999\"].color2[1]: a colour component is from 0 to 1"},
      {"99 cities", [](Json& s) { s["cityList"].erase(99); }, "cityList: expected 100 cities, found 99"},
      {"101 cities", [](Json& s) { s["cityList"].push_back(s["cityList"][99]); },
       "cityList: expected 100 cities, found 101"},
      {"id not its index", [](Json& s) { s["cityList"][3]["id"] = 4; }, "cityList[3].id: expected 3"},
      {"one defence work", [](Json& s) { s["cityList"][8]["defensesList"].erase(1); },
       "cityList[8].defensesList: expected 2 defence works (wall and traps), found 1"},
      {"no player's country", [](Json& s) { s["countryMap"].erase("9999999"); },
       "countryMap: the player's country 9999999 is missing"},
      {"owner not a country", [](Json& s) { s["cityList"][4]["ascription"] = 123; },
       "cityList[4].ascription: country 123 is not in countryMap"},
      {"not a date", [](Json& s) { s["timeDate"] = "0700-02-30T00:00:00"; },
       "timeDate: \"0700-02-30T00:00:00\" is not a date and time"},
      {"date as a number", [](Json& s) { s["timeDate"] = 700; }, "timeDate: expected a date and time"},
      {"origin below 0", [](Json& s) { s["attrList"][0]["startCity"] = -1; },
       "attrList[0].startCity: expected a city id from 0 to 99, found -1"},
      {"origin beyond the map", [](Json& s) { s["attrList"][0]["startCity"] = 100; },
       "attrList[0].startCity: expected a city id from 0 to 99, found 100"},
      {"target below 0", [](Json& s) { s["attrList"][0]["endCity"] = -3; },
       "attrList[0].endCity: expected a city id of 0 or more, found -3"},
      {"selected city off the map", [](Json& s) { s["selectId"] = 100; },
       "selectId: expected a city id from 0 to 99"},
      {"null city", [](Json& s) { s["cityList"][7] = nullptr; },
       "cityList[7]: expected a record, found null"},
      {"null stack", [](Json& s) { s["cityList"][42]["soldierMap"]["三级骑兵"] = nullptr; },
       "cityList[42].soldierMap[\"三级骑兵\"]: expected a record, found null"},
      {"null country", [](Json& s) { s["countryMap"]["9999999"] = nullptr; },
       "countryMap[\"9999999\"]: expected a record, found null"},
      {"stack key differs from name",
       [](Json& s) { s["cityList"][42]["soldierMap"]["三级骑兵"]["name"] = "一级骑兵"; },
       "cityList[42].soldierMap[\"三级骑兵\"]: the key differs from the name \"一级骑兵\""},
      {"goods key differs from name",
       [](Json& s) { s["attrList"][0]["propList"]["一级步兵装备"].erase("name"); },
       "attrList[0].propList[\"一级步兵装备\"]: the key differs from the name \"\""},
      {"country key differs from id", [](Json& s) { s["countryMap"]["9999999"]["id"] = 5; },
       "countryMap[\"9999999\"]: the key differs from the id 5"},
      {"country key not a number", [](Json& s) { s["countryMap"]["abc"] = s["countryMap"]["9999999"]; },
       "countryMap: the key \"abc\" is not a country id in decimal"},
      {"country key with a leading zero",
       [](Json& s) { s["countryMap"]["09999999"] = s["countryMap"]["9999999"]; },
       "countryMap: the key \"09999999\" is not a country id in decimal"},
      {"state not a record", [](Json& s) { s = Json::array(); }, "expected a record, found a list"},
  };
  // The edits reach into city 42's stacks and defence works and into the first expedition, so they
  // need the fixture that has them filled.
  const Json document = SaveCodec::ToDocument(*save_test::EveryFieldSet());
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Json edited = document;
    // Passed by reference, so the last case can replace the whole state with a list and not just
    // change an entry in it.
    c.breakIt(edited["key"]);
    const LoadResult loaded = SaveCodec::FromSaveText(SaveTextOf(edited));
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.error(), HasSubstr(c.reason));
  }
}

TEST(SaveCodec, RefusesTextsThatAreNotSaves) {
  const std::string good = SaveCodec::ToSaveText(*save_test::NewGame());
  // The cases follow the stages of reading: Base64, then UTF-8, then JSON, then an object with the
  // entry "key". Half a save may end on a whole group of four characters and get past Base64, so
  // only "not a save" is expected of it; one character less than a whole save never does. The
  // deeply nested lists must be refused with a reason, not exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a save: the text is empty"},
      {good.substr(0, good.size() / 2), "not a save"},
      {good.substr(0, good.size() - 1), "not a save: the text is not Base64"},
      {"garbage!", "not a save: the text is not Base64"},
      {"\n" + good, "not a save: the text is not Base64"},
      {SecurityUtil::EncodeBase64("\xff\xfe{}"), "not a save: the decoded text is not UTF-8"},
      {SecurityUtil::EncodeBase64("{\"key\":"), "not a save: the decoded text is not JSON (parse error"},
      {SecurityUtil::EncodeBase64("{} trailing"), "not a save: the decoded text is not JSON"},
      {SecurityUtil::EncodeBase64("[1,2]"), "the document is not a JSON object"},
      {SecurityUtil::EncodeBase64("{\"other\":{}}"), "the document has no entry \"key\""},
      {SecurityUtil::EncodeBase64(std::string(100000, '[') + std::string(100000, ']')), "not a JSON object"},
  };
  for (const auto& [text, reason] : cases) {
    const LoadResult loaded = SaveCodec::FromSaveText(text);
    EXPECT_FALSE(loaded) << text.substr(0, 40);
    EXPECT_THAT(loaded.error(), HasSubstr(reason)) << text.substr(0, 40);
    // A reason stays on one line, even where it includes the JSON parser's own message.
    EXPECT_EQ(loaded.error().find('\n'), std::string::npos) << loaded.error();
  }
}

// Cutting a save anywhere never yields a state: every prefix is refused, none crashes.
TEST(SaveCodec, EveryTruncationIsRefused) {
  const std::string good = SaveCodec::ToSaveText(*save_test::NewGame());
  // A step of 499 keeps the test quick and still reaches each remainder by four: 0, 499, 998 and
  // 1497 leave 0, 3, 2 and 1. So some cuts fall between whole Base64 groups, where the text still
  // decodes and the broken JSON has to be noticed.
  for (std::size_t length = 0; length < good.size(); length += 499) {
    EXPECT_FALSE(SaveCodec::FromSaveText(good.substr(0, length))) << length;
  }
}

TEST(SaveCodec, UnknownFieldsAreIgnored) {
  Json document = SaveCodec::ToDocument(*save_test::NewGame());
  // Unknown entries are placed at three depths: in the state, in a city, and beside "key".
  document["key"]["futureField"] = {1, 2, 3};
  document["key"]["cityList"][0]["alsoNew"] = "x";
  document["other"] = true;
  const StatePtr loaded = Load(SaveTextOf(document));
  ASSERT_NE(loaded, nullptr);
  // Ignored also means not kept: the text written back is that of a plain new game, so loading and
  // saving drops the unknown fields.
  EXPECT_EQ(SaveCodec::ToSaveText(*loaded), SaveCodec::ToSaveText(*save_test::NewGame()));
}

TEST(SaveCodec, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  StatePtr state = save_test::NewGame();
  // The byte 0xFF occurs nowhere in UTF-8. The reader refuses a save whose decoded text is not
  // UTF-8, so writing the byte as it is would give a save that cannot be loaded.
  state->City(0).Rename("坏\xff名");
  const StatePtr loaded = Load(SaveCodec::ToSaveText(*state));
  ASSERT_NE(loaded, nullptr);
  // These three bytes are U+FFFD in UTF-8: the one bad byte becomes one replacement character, and
  // the characters around it are untouched.
  EXPECT_EQ(loaded->City(0).Name(), "坏\xef\xbf\xbd名");
}

}  // namespace
}  // namespace orvan

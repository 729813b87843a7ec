// The title scene's continue on saves made to break the game: each is refused as broken at once,
// the player is told, and the title scene and the file stay as they were.

#include <fstream>
#include <string>

#include "save/save_store.h"
#include "save/security_util.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

using HostileSaveTest = UiHarness;

// A state whose unknown field holds `value`: the reader must get past it before anything else.
std::string SaveWithUnknownField(const std::string& value) {
  return SecurityUtil::EncodeBase64("{\"key\":{\"futureField\":" + value + "}}");
}

std::string ManyKeys(std::size_t keys) {
  std::string object = "{";
  for (std::size_t i = 0; i < keys; ++i) object += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  return object + "}";
}

TEST_F(HostileSaveTest, ContinueOnADeepOrAHugeSaveShowsTheBrokenSaveToast) {
  const std::pair<std::string, std::string> saves[] = {
      {"deep", SaveWithUnknownField(std::string(50000, '[') + std::string(50000, ']'))},
      {"huge", SaveWithUnknownField(ManyKeys(2400000))},
  };
  Open("Main");
  while (!Dialogs().empty()) stage_.Instances().back().Destroy();
  for (const auto& [name, text] : saves) {
    SCOPED_TRACE(name);
    { std::ofstream(SaveStore::SavePath(), std::ios::binary) << text; }
    ASSERT_TRUE(Press("load"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"存档已损坏，无法读取"});
    EXPECT_EQ(stage_.SceneName(), "Main");
    EXPECT_TRUE(State()->cityList.empty()) << "nothing was loaded";
    std::ifstream saved(SaveStore::SavePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), text) << "the file is as it was";
    Advance(0.5);  // the toast has faded in
    Shot("title_broken_save_" + name);
    Advance(5);  // and goes
  }
}

}  // namespace
}  // namespace orvan::ui

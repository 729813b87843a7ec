#include "actions/city_list_actions.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "actions/command_body.h"
#include "actions/map_side_checks.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/text_utils.h"

namespace orvan::actions {
namespace {

using map_side::kNotPlayersCity;
using map_side::PlayerCityOrNull;

const std::string kBlankName = "名字不能为空";
const std::string kNameTooLong = "名字过长";
const std::string kRenamed = "修改成功";
const std::string kNotUtf8 = "名字含有无法识别的字符";

// The length of `text` in UTF-16 units, the way a phone's text field counts it (a character beyond
// the basic plane counts twice), or nothing when `text` is not UTF-8.
std::optional<std::size_t> Utf16Length(std::string_view text) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    // The lead byte fixes the sequence length. Continuation bytes, 0xC0, 0xC1 and everything from
    // 0xF5 up match no branch and make the text invalid.
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
      point = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      point = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      point = lead & 0x07U;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused here, which also keeps text[i + k] in
    // bounds.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) return std::nullopt;
      // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
      point = (point << 6U) | (next & 0x3FU);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return std::nullopt;
    units += point >= 0x10000 ? 2 : 1;
    i += length;
  }
  return units;
}

// Whether valid UTF-8 `text` holds a control character (C0, DEL or C1), which no phone keyboard
// types and which would act on a terminal that shows the name.
bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
  }
  return false;
}

}  // namespace

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const RenameCity& command) {
  CityModel* city = PlayerCityOrNull(state, command.city);
  if (city == nullptr) return Outcome::Refused(kNotPlayersCity);
  const std::string& name = command.name;
  if (TrimWhiteSpace(name).empty()) return Outcome::Refused(kBlankName);
  const std::optional<std::size_t> units = Utf16Length(name);
  if (!units || HasControlCharacter(name)) return Outcome::Refused(kNotUtf8);
  if (*units > kMaxCityNameUnits) return Outcome::Refused(kNameTooLong);
  if (step.StopsBeforeChange()) return {};
  city->Rename(name);
  return Outcome::Done(kRenamed);
}

Outcome Run(Step& step, OrvanGlobal& state, const SwitchCity& command) {
  if (PlayerCityOrNull(state, command.city) == nullptr) return Outcome::Refused(kNotPlayersCity);
  if (step.StopsBeforeChange()) return {};
  state.ChangeSelectId(command.city);
  return Outcome::Done();
}

}  // namespace detail

std::vector<int> PlayerCities(const OrvanGlobal& state) {
  GameStateLock lock;
  std::vector<int> ids;
  for (const CityModel* city : state.GetCityForCountry(kPlayerCountryId)) ids.push_back(city->id);
  return ids;
}

}  // namespace orvan::actions

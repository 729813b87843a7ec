#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/color.h"
#include "model/game_random.h"
#include "model/records_fwd.h"

namespace orvan {

// Stateless helpers every part of the game uses: random numbers, names, colours, the map grid
// and the text form of remaining times.
class XUtils {
 public:
  // Uniform from minNum to maxNum, both included; maxNum = minNum - 1 (an empty list) gives minNum.
  [[gnu::always_inline]] static int GetRandomNumInt(int minNum, int maxNum) {
    return static_cast<int>(GameRandom::Between(minNum, maxNum));
  }
  // minNum plus a truncated uniform fraction of the span: the upper bound is excluded.
  static std::int64_t GetRandomNumInt(std::int64_t minNum, std::int64_t maxNum) {
    const double u = GameRandom::Fraction();
    return minNum + static_cast<std::int64_t>(u * static_cast<double>(maxNum - minNum));
  }

  // Two characters drawn from the country-name pool, then "国".
  static std::string GetCountryName();
  static Color GetColor(float r, float g, float b, float a) { return {r, g, b, a}; }
  static Color GetColor(const Color& c) { return c; }

  // The four neighbours of a city (above, below, left, right) as id + 1, or -1 off the grid.
  static std::array<int, 4> GetCityList(int id);
  // Grid steps between two cities: row and column differences added.
  static int GetPostion(int startId, int endId);
  // A duration in seconds as "HH:MM:SS" (the hours within the day).
  static std::string Sec_to_hms(std::int64_t duration);

  // Repairs a loaded state from before the difficulty setting existed.
  static void CheckSave(OrvanGlobal& state);

  // Writes the current game state to "1.save", replacing the old save only once the new one is
  // safely on disk, and tells the player how it went (UI thread).
  static void SaveGame();
  // The device key the save migration sends: MD5 of the device id, then the build's suffix.
  static std::string GetId2();
  // The MD5 digest of the bytes of `text` as 32 lower-case hexadecimal digits.
  static std::string MD5(const std::string& text);
};

}  // namespace orvan

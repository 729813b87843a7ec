#pragma once

#include <string>
#include <vector>

#include "model/records_fwd.h"

namespace orvan {

// Makes every general of the game: a random name of the right sex, an age, and a random share
// of a total strength that depends on the grade.
class GeneralUtils {
 public:
  static GeneralUtils& GetInstance();

  // A new level-1 general of grade `type` (0..4 give 1..5 stars; any other value a top grade).
  static GeneralModel createPerson(int type);
  // Sets star, maxHp, hp, command and buff of `general` for grade `type`.
  static void RandomGeneral(int type, GeneralModel& general);
  // Two given-name characters without a surname: the new name of a city a computer country takes.
  static std::string GetName();

  std::string getSex() const;
  std::string getManName() const;
  std::string getWoManName() const;

  const std::vector<std::string>& Xing() const { return xing_; }
  const std::vector<std::string>& ManCharacters() const { return lastNameMan_; }
  const std::vector<std::string>& WoManCharacters() const { return lastNameWoMan_; }

 private:
  GeneralUtils();
  static bool DrawsAMan();
  std::string NameFrom(const std::vector<std::string>& givenNameCharacters) const;

  std::vector<std::string> xing_;
  std::vector<std::string> lastNameMan_;
  std::vector<std::string> lastNameWoMan_;
};

}  // namespace orvan

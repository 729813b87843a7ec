#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

namespace orvan::cli {

// One player action that `orvan-cli act` can run on a save. Each group of actions registers its
// entries from a file of its own under cli/act/, so adding an action touches no other file:
//   const bool registered = RegisterAct({"build", "CITY PLOT NAME", "builds NAME on ...", Run});
struct ActEntry {
  std::string name;
  // The arguments as the help lists them ("CITY PLOT NAME").
  std::string arguments;
  std::string summary;
  // Runs the action on `state` with the arguments after the action's name; throws UsageError when
  // they are wrong (a city id that is not a number, too few arguments).
  std::function<actions::Outcome(OrvanGlobal& state, const std::vector<std::string>& arguments)> run;
};

bool RegisterAct(ActEntry entry);
// Every registered action, by name.
std::vector<const ActEntry*> ActEntries();
const ActEntry* FindAct(const std::string& name);

}  // namespace orvan::cli

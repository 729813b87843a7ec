#pragma once

#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The two acts of `orvan-cli act` that are flows of several steps on the map side rather than one
// command: each throws UsageError for words that do not make the flow.
namespace orvan::cli {

// "send FROM TARGET [soldiers NAME=N|all ...] [goods NAME=N ...] [generals NAME|all ...] [gold N]"
actions::Outcome Send(OrvanGlobal& state, const std::vector<std::string>& words);
// "transport TARGET [gold SRC=N|SRC=all|all ...] [food SRC=N|SRC=all|all ...]"
actions::Outcome Transport(OrvanGlobal& state, const std::vector<std::string>& words);

}  // namespace orvan::cli

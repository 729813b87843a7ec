/*
 * Runs a command value in one of two modes, quoting or applying, by visiting the variant under the
 * lock so that overload resolution picks the Run body for the type it holds. The two entry points
 * differ only in the Step they pass.
 */
#include "actions/command.h"

#include <cstddef>
#include <utility>
#include <variant>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"

namespace orvan::actions {

namespace detail {

CityModel* CommandCity(OrvanGlobal& state, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= state.cityList.size()) return nullptr;
  return &state.City(id);
}

CommandCityOrRefusal PlayersCommandCity(OrvanGlobal& state, int id) {
  CityModel* city = CommandCity(state, id);
  if (city == nullptr) return {nullptr, Outcome::Refused(kNoSuchCity)};
  if (!city->IsPlayers()) return {nullptr, NotPlayersCity()};
  return {city, {}};
}

}  // namespace detail

namespace {

Outcome RunCommand(detail::Step& step, OrvanGlobal& state, const Command& command) {
  GameStateLock lock;
  // A type added to Command without a Run overload fails to compile here.
  return std::visit([&](const auto& held) { return detail::Run(step, state, held); }, command);
}

}  // namespace

Quoted QuoteCommand(OrvanGlobal& state, const Command& command) {
  detail::Step step = detail::Step::DryRun();
  Outcome refusal = RunCommand(step, state, command);
  // A quote means the body reached StopsBeforeChange, so its returned Outcome says nothing;
  // without one, that Outcome is the refusal.
  if (step.quote()) return {std::move(step.quote()), {}};
  return {std::nullopt, std::move(refusal)};
}

Outcome ApplyCommand(OrvanGlobal& state, const Command& command) {
  detail::Step step = detail::Step::Application();
  return RunCommand(step, state, command);
}

}  // namespace orvan::actions

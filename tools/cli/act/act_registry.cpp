/*
 * Keeps the actions in a map that is built on first use, so other files can register theirs during
 * static initialisation in whatever order it runs.
 */
#include "cli/act/act_registry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvan::cli {
namespace {

std::map<std::string, ActEntry>& Registry() {
  static std::map<std::string, ActEntry> registry;
  return registry;
}

}  // namespace

// A name already taken returns false and keeps its first entry.
bool RegisterAct(ActEntry entry) {
  // Copied first, since the entry is moved from in the same call.
  const std::string name = entry.name;
  return Registry().emplace(name, std::move(entry)).second;
}

std::vector<const ActEntry*> ActEntries() {
  std::vector<const ActEntry*> entries;
  for (const auto& [name, entry] : Registry()) entries.push_back(&entry);
  return entries;
}

const ActEntry* FindAct(const std::string& name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace orvan::cli

/*
 * Resolves framework modules through the application's locator when one is set, and otherwise from
 * a map that creates each module on its first request.
 */
#include "services/ServiceModules.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Corvane {

namespace {

struct State {
  ServiceModules::Locator locator;
  std::unordered_map<std::type_index, std::unique_ptr<CorvaneModule>> own;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void ServiceModules::SetLocator(Locator locator) { TheState().locator = std::move(locator); }

// Pointers handed out from this map end here; the locator stays set.
void ServiceModules::Reset() { TheState().own.clear(); }

CorvaneModule* ServiceModules::Find(const ClassInfo& type, std::unique_ptr<CorvaneModule> (*create)()) {
  State& state = TheState();
  // A set locator has the last word: its null is passed on and create is not called.
  if (state.locator) return state.locator(type);
  auto& slot = state.own[type.Id()];
  if (!slot) slot = create();
  return slot.get();
}

}  // namespace Corvane

#include "app/GameMainEntry.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "framework/CorvaneException.h"
#include "framework/ReferencePool.h"
#include "framework/SortedInsert.h"

namespace GameMain {
namespace {
using Corvane::CorvaneModule;

struct Registry {
  GameMainEntry::Modules modules;
  int updating = 0;
  uint64_t generation = 0;  // bumped when Shutdown empties the list
  bool shuttingDown = false;
  // Modules dropped by a Shutdown that ran inside an update pass; the module being
  // updated is still on the stack, so they go when the pass ends.
  std::vector<std::unique_ptr<CorvaneModule>> retired;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

using Phase = bool (CorvaneModule::*)();

// A backward walk over a std::list stays valid when modules are added meanwhile;
// one that lands in front of the module being called is reached in the same pass.
void RunBackward(Phase phase) {
  auto& modules = TheRegistry().modules;
  for (auto it = modules.end(); it != modules.begin();) {
    --it;
    ((**it).*phase)();
  }
}

}  // namespace

const GameMainEntry::Modules& GameMainEntry::CorvaneModules() { return TheRegistry().modules; }

CorvaneModule* GameMainEntry::GetModule(const Corvane::ClassInfo& moduleType) {
  for (const auto& module : TheRegistry().modules) {
    const CorvaneModule& ref = *module;
    if (typeid(ref) == moduleType.Id()) return module.get();
  }
  return CreateModule(moduleType);
}

CorvaneModule* GameMainEntry::CreateModule(const Corvane::ClassInfo& moduleType) {
  if (!moduleType.CanCreate())
    throw Corvane::CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
  std::unique_ptr<CorvaneModule> module = moduleType.CreateAs<CorvaneModule>();
  if (!module)
    throw Corvane::CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
  auto it = Corvane::SortedInsert(TheRegistry().modules, std::move(module),
                                  [](const std::unique_ptr<CorvaneModule>& m) { return m->Priority(); });
  return it->get();
}

void GameMainEntry::Init() {
  RunBackward(&CorvaneModule::BeforeInit);
  RunBackward(&CorvaneModule::Init);
  RunBackward(&CorvaneModule::AfterInit);
}

void GameMainEntry::Update(float elapseSeconds, float realElapseSeconds) {
  Registry& r = TheRegistry();
  struct Pass {
    Registry& r;
    explicit Pass(Registry& reg) : r(reg) { ++r.updating; }
    ~Pass() {
      if (--r.updating == 0) r.retired.clear();
    }
  } pass(r);
  // A module created meanwhile is updated in this pass when it lands after the
  // module being updated. A Shutdown meanwhile ends the pass.
  const uint64_t generation = r.generation;
  for (auto it = r.modules.begin(); it != r.modules.end(); ++it) {
    (**it).Update(elapseSeconds, realElapseSeconds);
    if (r.generation != generation) break;
  }
}

void GameMainEntry::Shutdown() {
  Registry& r = TheRegistry();
  // A module that asks for a shutdown from its own shutdown phase is already in one.
  if (r.shuttingDown) return;
  r.shuttingDown = true;
  struct Done {
    Registry& r;
    ~Done() { r.shuttingDown = false; }
  } done{r};
  RunBackward(&CorvaneModule::BeforeShutdown);
  RunBackward(&CorvaneModule::Shutdown);
  RunBackward(&CorvaneModule::AfterShutdown);
  ++r.generation;
  while (!r.modules.empty()) {
    std::unique_ptr<CorvaneModule> module = std::move(r.modules.back());
    r.modules.pop_back();
    if (r.updating > 0) r.retired.push_back(std::move(module));
  }
  Corvane::ReferencePool::ClearAll();
}

}  // namespace GameMain

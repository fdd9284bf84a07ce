#include "framework/ModuleRegistry.h"

#include <typeinfo>

#include "framework/CorvaneException.h"
#include "framework/ReferencePool.h"
#include "framework/SortedInsert.h"

namespace Corvane {

namespace {
ModuleRegistry* s_Current = nullptr;
}

ModuleRegistry& ModuleRegistry::Current() {
  if (s_Current != nullptr) return *s_Current;
  static ModuleRegistry* const process = new ModuleRegistry();
  return *process;
}

ModuleRegistry::Scope::Scope(ModuleRegistry& registry) : m_Previous(s_Current) { s_Current = &registry; }

ModuleRegistry::Scope::~Scope() { s_Current = m_Previous; }

CorvaneModule* ModuleRegistry::GetModule(const ClassInfo& moduleType) {
  for (const auto& module : m_Modules) {
    const CorvaneModule& ref = *module;
    if (typeid(ref) == moduleType.Id()) return module.get();
  }
  return CreateModule(moduleType);
}

CorvaneModule* ModuleRegistry::CreateModule(const ClassInfo& moduleType) {
  if (!moduleType.CanCreate()) throw CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
  std::unique_ptr<CorvaneModule> module = moduleType.CreateAs<CorvaneModule>();
  if (!module) throw CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
  auto it = SortedInsert(m_Modules, std::move(module), [](const std::unique_ptr<CorvaneModule>& m) { return m->Priority(); });
  return it->get();
}

// A backward walk over a std::list stays valid when modules are added meanwhile;
// one that lands in front of the module being called is reached in the same pass.
void ModuleRegistry::RunBackward(Phase phase) {
  for (auto it = m_Modules.end(); it != m_Modules.begin();) {
    --it;
    ((**it).*phase)();
  }
}

void ModuleRegistry::Init() {
  RunBackward(&CorvaneModule::BeforeInit);
  RunBackward(&CorvaneModule::Init);
  RunBackward(&CorvaneModule::AfterInit);
}

void ModuleRegistry::Update(float elapseSeconds, float realElapseSeconds) {
  struct Pass {
    ModuleRegistry& r;
    explicit Pass(ModuleRegistry& reg) : r(reg) { ++r.m_Updating; }
    ~Pass() {
      if (--r.m_Updating == 0) r.m_Retired.clear();
    }
  } pass(*this);
  // A module created meanwhile is updated in this pass when it lands after the
  // module being updated. A Shutdown meanwhile ends the pass.
  const uint64_t generation = m_Generation;
  for (auto it = m_Modules.begin(); it != m_Modules.end(); ++it) {
    (**it).Update(elapseSeconds, realElapseSeconds);
    if (m_Generation != generation) break;
  }
}

void ModuleRegistry::Shutdown() {
  // A module that asks for a shutdown from its own shutdown phase is already in one.
  if (m_ShuttingDown) return;
  m_ShuttingDown = true;
  struct Done {
    ModuleRegistry& r;
    ~Done() { r.m_ShuttingDown = false; }
  } done{*this};
  RunBackward(&CorvaneModule::BeforeShutdown);
  RunBackward(&CorvaneModule::Shutdown);
  RunBackward(&CorvaneModule::AfterShutdown);
  ++m_Generation;
  while (!m_Modules.empty()) {
    std::unique_ptr<CorvaneModule> module = std::move(m_Modules.back());
    m_Modules.pop_back();
    if (m_Updating > 0) m_Retired.push_back(std::move(module));
  }
  ReferencePool::ClearAll();
}

}  // namespace Corvane

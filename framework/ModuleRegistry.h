#pragma once
// The module registry: every framework module of the process, kept ordered by
// descending Priority (equal priorities in creation order), created on first
// request and driven through its phases. A registry owns its modules.
//
// One registry is current: the process-wide one, unless a Scope has put another
// in its place (tests give each case a registry of its own this way). Every
// module lookup of the client goes through Current(). Main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneModule.h"

namespace Corvane {

class ModuleRegistry {
 public:
  using Modules = std::list<std::unique_ptr<CorvaneModule>>;

  ModuleRegistry() = default;
  ModuleRegistry(const ModuleRegistry&) = delete;
  ModuleRegistry& operator=(const ModuleRegistry&) = delete;

  // The registry in use: the innermost live Scope's, else the process-wide one
  // (made on first use, never destroyed, so no module outlives a torn-down static).
  static ModuleRegistry& Current();

  // Makes a registry current for the scope's life; the previous one comes back
  // when the scope ends. Scopes nest and end in reverse order.
  class Scope {
   public:
    explicit Scope(ModuleRegistry& registry);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ModuleRegistry* m_Previous;
  };

  const Modules& CorvaneModules() const { return m_Modules; }

  // The module whose run-time class is exactly T, created with its parameterless
  // constructor when there is none. A module created this way gets no phases from
  // the registry.
  template <class T>
  T* GetModule() {
    static_assert(std::is_base_of_v<CorvaneModule, T>, "modules derive from CorvaneModule");
    return static_cast<T*>(GetModule(ClassOf<T>()));
  }
  CorvaneModule* GetModule(const ClassInfo& moduleType);
  // Makes the module and inserts it in front of the first module of strictly lower
  // priority. Raises "Can not create module '{0}'." when the class cannot be made.
  CorvaneModule* CreateModule(const ClassInfo& moduleType);

  // BeforeInit, Init, then AfterInit on every module, each pass lowest priority first.
  void Init();
  // Every module, highest priority first. An error from a module ends the pass and
  // propagates; the next frame starts again from the first module.
  void Update(float elapseSeconds, float realElapseSeconds);
  // BeforeShutdown, Shutdown, AfterShutdown, each pass lowest priority first; then
  // the modules are dropped and the shared reference pool is cleared.
  void Shutdown();

 private:
  using Phase = bool (CorvaneModule::*)();
  void RunBackward(Phase phase);

  Modules m_Modules;
  int m_Updating = 0;
  uint64_t m_Generation = 0;  // bumped when Shutdown empties the list
  bool m_ShuttingDown = false;
  // Modules dropped by a Shutdown that ran inside an update pass; the module being
  // updated is still on the stack, so they go when the pass ends.
  std::vector<std::unique_ptr<CorvaneModule>> m_Retired;
};

}  // namespace Corvane

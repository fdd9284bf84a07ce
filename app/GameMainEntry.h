#pragma once
// The application's module registry: every framework module of the process, kept
// ordered by descending Priority (equal priorities in creation order), created on
// first request and driven through its phases. The registry owns its modules.
// Main thread only.
#include <list>
#include <memory>
#include <type_traits>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneModule.h"

namespace GameMain {

class GameMainEntry {
 public:
  using Modules = std::list<std::unique_ptr<Corvane::CorvaneModule>>;

  GameMainEntry() = delete;

  static const Modules& CorvaneModules();

  // The module whose run-time class is exactly T, created with its parameterless
  // constructor when there is none. A module created this way gets no phases from
  // the registry.
  template <class T>
  static T* GetModule() {
    static_assert(std::is_base_of_v<Corvane::CorvaneModule, T>, "modules derive from CorvaneModule");
    return static_cast<T*>(GetModule(Corvane::ClassOf<T>()));
  }
  static Corvane::CorvaneModule* GetModule(const Corvane::ClassInfo& moduleType);
  // Makes the module and inserts it in front of the first module of strictly lower
  // priority. Raises "Can not create module '{0}'." when the class cannot be made.
  static Corvane::CorvaneModule* CreateModule(const Corvane::ClassInfo& moduleType);

  // BeforeInit, Init, then AfterInit on every module, each pass lowest priority first.
  static void Init();
  // Every module, highest priority first. An error from a module ends the pass and
  // propagates; the next frame starts again from the first module.
  static void Update(float elapseSeconds, float realElapseSeconds);
  // BeforeShutdown, Shutdown, AfterShutdown, each pass lowest priority first; then
  // the modules are dropped and the shared reference pool is cleared.
  static void Shutdown();
};

}  // namespace GameMain

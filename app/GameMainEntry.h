#pragma once
// The application's module registry: the static calls through which the client
// reaches its modules. They act on the framework's current ModuleRegistry, the one
// lookup every layer shares (the services below take their modules from it too).
// Main thread only.
#include "framework/ModuleRegistry.h"

namespace GameMain {

class GameMainEntryComponent;

class GameMainEntry {
 public:
  using Modules = Corvane::ModuleRegistry::Modules;

  GameMainEntry() = delete;

  static const Modules& CorvaneModules() { return Registry().CorvaneModules(); }

  // The module whose run-time class is exactly T, created when there is none.
  template <class T>
  static T* GetModule() {
    return Registry().GetModule<T>();
  }
  static Corvane::CorvaneModule* GetModule(const Corvane::ClassInfo& moduleType) {
    return Registry().GetModule(moduleType);
  }
  // Raises "Can not create module '{0}'." when the class cannot be made.
  static Corvane::CorvaneModule* CreateModule(const Corvane::ClassInfo& moduleType) {
    return Registry().CreateModule(moduleType);
  }

  static void Init() { Registry().Init(); }
  static void Update(float elapseSeconds, float realElapseSeconds) { Registry().Update(elapseSeconds, realElapseSeconds); }
  // The shutdown phases, then the modules are dropped and the reference pool cleared.
  static void Shutdown() { Registry().Shutdown(); }

  // The entry component, registered by its start-up; none before that.
  static class GameMainEntryComponent* GameMainEntryComponent() { return s_GameMainEntryComponent; }
  static void GameMainEntryComponent(class GameMainEntryComponent* component) { s_GameMainEntryComponent = component; }

 private:
  static inline class GameMainEntryComponent* s_GameMainEntryComponent = nullptr;
  static Corvane::ModuleRegistry& Registry() { return Corvane::ModuleRegistry::Current(); }
};

}  // namespace GameMain

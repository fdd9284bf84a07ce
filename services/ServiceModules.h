#pragma once
// Where the manager components find their framework modules: the application's
// module registry, which creates a module on first request. The application
// hands its registry lookup over at start-up; until then (and in tests) the
// modules come from a registry of this library.
#include <functional>
#include <memory>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneModule.h"

namespace Corvane {

class ServiceModules {
 public:
  using Locator = std::function<CorvaneModule*(const ClassInfo& moduleType)>;

  static void SetLocator(Locator locator);
  // The registered module of exactly class T, created when there is none; none
  // when the registry gives nothing or something else.
  template <class T>
  static T* Get() {
    return dynamic_cast<T*>(Find(ClassOf<T>(), [] { return std::unique_ptr<CorvaneModule>(std::make_unique<T>()); }));
  }
  // Drops the modules of the library's own registry (tests).
  static void Reset();

 private:
  static CorvaneModule* Find(const ClassInfo& type, std::unique_ptr<CorvaneModule> (*create)());
};

}  // namespace Corvane

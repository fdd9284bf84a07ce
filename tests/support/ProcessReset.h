#pragma once
// The one reset point of the process-wide state the project owns. Made at the start
// of a test (a fixture member or a local), it gives the test a module registry of
// its own and starts it from fresh instances; when it goes, the registry's modules
// go with it and the instances are fresh again for the next test.
//
// Declare it before the test's Host::Engine, so that the scene objects (which hold
// modules by pointer) are destroyed before the modules are.
//
// What it does not touch, and why, is in the README's wiring table: the host's
// engine and graph (a test makes its own Host::Engine, current for its life), the
// message pool (its free objects carry nothing from one test to the next) and the
// network side's own statics.
#include "framework/ModuleRegistry.h"

namespace Corvane::Testing {

class ProcessReset {
 public:
  ProcessReset();
  ~ProcessReset();
  ProcessReset(const ProcessReset&) = delete;
  ProcessReset& operator=(const ProcessReset&) = delete;

  // The test's registry, current while the reset lives.
  ModuleRegistry& Modules() { return m_Modules; }

 private:
  static void FreshInstances();

  ModuleRegistry m_Modules;
  ModuleRegistry::Scope m_Scope{m_Modules};
};

}  // namespace Corvane::Testing

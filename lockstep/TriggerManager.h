#pragma once
// The global trigger scheduler, updated once per rendered frame with the scaled frame
// time; the network managers and the hot-fix module start triggers on it.
#include <memory>

#include "framework/CorvaneModule.h"
#include "lockstep/TimeTriggerRoot.h"

namespace Corvane {

class TriggerManager : public CorvaneModule {
 public:
  static constexpr std::size_t Capacity = 1024;

  void Update(float scaled, float unscaled) override;
  Corvane::TimeTriggerRoot<TriggerManager>& TimeTriggerRoot();

 private:
  std::unique_ptr<Corvane::TimeTriggerRoot<TriggerManager>> m_TimeTriggerRoot;
};

}  // namespace Corvane

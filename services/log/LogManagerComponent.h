#pragma once
// The host-side singleton of the log module.
#include "framework/Singleton.h"
#include "services/log/LogManager.h"

namespace Corvane {

class LogManagerComponent : public Singleton<LogManagerComponent> {
 public:
  Corvane::LogManager* LogManager();

 protected:
  // Throws "m_lm NULL " when the registry gives no module.
  void Awake() override;

 private:
  Corvane::LogManager* m_lm = nullptr;
};

}  // namespace Corvane

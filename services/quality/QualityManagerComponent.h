#pragma once
// The host-side singleton of the quality module.
#include "framework/Singleton.h"
#include "services/quality/QualityManager.h"

namespace Corvane {

class QualityManagerComponent : public Singleton<QualityManagerComponent> {
 public:
  Corvane::QualityManager* QualityManager();

 protected:
  // Throws "m_qm NULL " when the registry gives no module.
  void Awake() override;

 private:
  Corvane::QualityManager* m_qm = nullptr;
};

}  // namespace Corvane

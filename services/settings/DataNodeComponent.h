#pragma once
// The host-side singleton of the data-node module.
#include "framework/Singleton.h"
#include "services/settings/DataNodeManager.h"

namespace Corvane {

class DataNodeComponent : public Singleton<DataNodeComponent> {
 public:
  // The kept module, looked up again while there is none.
  Corvane::DataNodeManager* DataNodeManager();

 protected:
  // Registers the module with the registry; "DataNodeManager NULL " when it gives none.
  void Awake() override;

 private:
  Corvane::DataNodeManager* m_dnm = nullptr;
};

}  // namespace Corvane

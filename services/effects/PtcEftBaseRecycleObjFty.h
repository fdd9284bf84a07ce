#pragma once
// Makes wrapped particle shows of one asset under a parent object, as the pooled
// factory does.
#include <memory>

#include "framework/RecycleObjectFactory.h"
#include "services/effects/PtcEftBaseRecycleObj.h"
#include "services/effects/PtcEftShowObjFactory.h"

namespace Corvane {

class PtcEftBaseRecycleObjFty : public RecycleObjectFactory<PtcEftBaseRecycleObj> {
 public:
  PtcEftBaseRecycleObjFty(int32_t assetId, Host::GameObject& parent) : m_Shows(assetId, parent) {}

  std::unique_ptr<PtcEftBaseRecycleObj> CreateObject() override {
    return std::make_unique<PtcEftBaseRecycleObj>(m_Shows.CreateObj());
  }
  int32_t AssetId() const { return m_Shows.m_AssetId; }

 private:
  PtcEftShowObjFactory m_Shows;
};

}  // namespace Corvane

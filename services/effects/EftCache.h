#pragma once
// A world's effect pools: one pool node per effect asset id and kind, made on the
// first request with the cache's capacities. Shutting the cache destroys its root
// object and with it every copy.
#include <memory>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "services/effects/AnimEftCache.h"
#include "services/effects/PtcEftCache.h"

namespace Corvane {

class GameCommand;

class EftCache : public CNodeBehaviour {
 public:
  // Both numbers must be greater than 0 (the assertion throws).
  EftCache(uint32_t initialCapacity, uint32_t extendNub);
  ~EftCache() override;

  Host::GameObject& GoEftCache();
  PtcEftCache& GetPtcEftCache(int32_t assetId);
  AnimEftCache& GetAnimEftCache(int32_t assetId);
  PtcEftCache& CreatePtcEftCache(int32_t assetId, uint32_t initialCapacity, uint32_t extendNub);
  AnimEftCache& CreateAnimEftCache(int32_t assetId, uint32_t initialCapacity, uint32_t extendNub);

  bool Init() override;
  bool Shut() override;
  virtual void LoadAssetAct(const GameCommand& /*command*/) {}

 private:
  template <class Node>
  Node* Find(int32_t assetId) const;

  Host::Handle<Host::GameObject> m_GoEftCache;
  uint32_t m_iInitialCapacity;
  uint32_t m_iExtendnub;
  std::vector<std::unique_ptr<CNodeBehaviour>> m_OwnedNodes;  // the child nodes
};

}  // namespace Corvane

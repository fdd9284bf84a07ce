/*
 * Finds or creates a world's effect pools. A request searches the child nodes by kind and asset
 * id, and on a miss creates a node under the shared root object. m_OwnedNodes owns the nodes while
 * the child list holds plain pointers to them, so the two must change together.
 */
#include "services/effects/EftCache.h"

#include <typeinfo>

#include "framework/AssertThat.h"
#include "platform/host/scene/SceneGraph.h"

namespace Corvane {

EftCache::EftCache(uint32_t initialCapacity, uint32_t extendNub)
    : m_iInitialCapacity(initialCapacity), m_iExtendnub(extendNub) {
  AssertThat::IsGreaterThan(initialCapacity, 0u);
  AssertThat::IsGreaterThan(extendNub, 0u);
  GoEftCache();
}

EftCache::~EftCache() {
  // The nodes go before the list that owns them.
  RemoveAll();
}

Host::GameObject& EftCache::GoEftCache() {
  // Shut empties the handle, so a call after it makes a new root.
  if (Host::GameObject* root = m_GoEftCache.Get()) return *root;
  Host::GameObject& root = Host::GameObject::Create(GameConstant::Instance().Str_EftCache);
  m_GoEftCache = &root;
  return root;
}

template <class Node>
Node* EftCache::Find(int32_t assetId) const {
  for (CNodeBehaviour* child : Childs()) {
    const CNodeBehaviour& ref = *child;
    // The exact type is compared because a particle pool and an animation pool may have the same
    // asset id; the check also makes the cast valid.
    if (typeid(ref) == typeid(Node) && static_cast<Node*>(child)->AssetId() == assetId) return static_cast<Node*>(child);
  }
  return nullptr;
}

PtcEftCache& EftCache::GetPtcEftCache(int32_t assetId) {
  if (PtcEftCache* found = Find<PtcEftCache>(assetId)) return *found;
  return CreatePtcEftCache(assetId, m_iInitialCapacity, m_iExtendnub);
}

AnimEftCache& EftCache::GetAnimEftCache(int32_t assetId) {
  if (AnimEftCache* found = Find<AnimEftCache>(assetId)) return *found;
  return CreateAnimEftCache(assetId, m_iInitialCapacity, m_iExtendnub);
}

// Does not look for an existing node; GetPtcEftCache is the way to keep one pool per asset.
PtcEftCache& EftCache::CreatePtcEftCache(int32_t assetId, uint32_t initialCapacity, uint32_t extendNub) {
  auto node = std::make_unique<PtcEftCache>(assetId, GoEftCache(), initialCapacity, extendNub);
  PtcEftCache& made = *node;
  // Ownership is stored before the node becomes a child, so a throwing push_back leaves no child
  // pointer to a deleted node.
  m_OwnedNodes.push_back(std::move(node));
  Add(&made);
  return made;
}

AnimEftCache& EftCache::CreateAnimEftCache(int32_t assetId, uint32_t initialCapacity, uint32_t extendNub) {
  auto node = std::make_unique<AnimEftCache>(assetId, GoEftCache(), initialCapacity, extendNub);
  AnimEftCache& made = *node;
  m_OwnedNodes.push_back(std::move(node));
  Add(&made);
  return made;
}

bool EftCache::Init() {
  GoEftCache().SetActive(true);
  return CNodeBehaviour::Init();
}

bool EftCache::Shut() {
  if (Host::GameObject* root = m_GoEftCache.Get()) Host::SceneGraph::Current().Destroy(*root);
  m_GoEftCache = nullptr;
  return CNodeBehaviour::Shut();
}

}  // namespace Corvane

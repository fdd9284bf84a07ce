/*
 * Forwards static calls to the current engine's store and defers asynchronous loads to a later
 * frame. No background work is involved: a ResourceRequest notes its starting frame and loads
 * inside a later poll.
 */
#include "platform/host/assets/Resources.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
// Each call reaches the store of the engine current at the time.
ResourceStore& Store() { return Engine::Current().GetResources(); }
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { Store().SetRoot(std::move(root)); }

std::filesystem::path Resources::Root() { return Store().Root(); }

void Resources::Refresh() { Store().Refresh(); }

std::shared_ptr<Asset> Resources::Load(std::string_view path) { return Store().Load(path); }

std::unique_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
  return std::make_unique<ResourceRequest>(std::move(path));
}

size_t Resources::UnloadUnusedAssets() { return Store().UnloadUnusedAssets(); }

size_t Resources::CachedCount() { return Store().CachedCount(); }

ResourceRequest::ResourceRequest(std::string path)
    : m_Path(std::move(path)), m_StartFrame(Engine::Current().GetTime().FrameCount()) {}

bool ResourceRequest::IsDone() {
  if (m_Done) return true;
  // Asked for in frame 10, polls in frame 10 return false and the first one in frame 11 loads.
  if (Engine::Current().GetTime().FrameCount() <= m_StartFrame) return false;
  // Set before the load, so a failure is final: later polls return true and Error keeps the
  // message.
  m_Done = true;
  try {
    m_Asset = Resources::Load(m_Path);
  } catch (const HostException& e) {
    m_Error = e.what();
  }
  return true;
}

std::shared_ptr<Asset> ResourceRequest::GetAsset() {
  // Polls first, so this call can itself trigger the load.
  IsDone();
  return m_Asset;
}

}  // namespace Host

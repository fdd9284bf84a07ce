/*
 * Adapts the host's resource folder, bundle files and application switches to the interface the
 * resource module works with. Small wrapper classes own the host's bundle and request objects and
 * forward to them. Synchronous loads turn a host exception or a failed open into an error log and
 * an empty result, so callers need only test for none.
 */
#include "services/resources/HostAssetLayer.h"

#include "framework/DebugHandler.h"
#include "platform/host/assets/AssetBundle.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"

namespace Corvane {

namespace {

// Owns the host bundle; Unload closes it, but the host object itself lives until this wrapper is
// destroyed.
class HostBundle : public IHostBundle {
 public:
  explicit HostBundle(std::unique_ptr<Host::AssetBundle> bundle, std::string path)
      : m_Bundle(std::move(bundle)), m_Path(std::move(path)) {}
  // This is the file path the bundle was opened with, not a short bundle name.
  const std::string& BundleName() const override { return m_Path; }
  std::shared_ptr<HostAsset> LoadAsset(const std::string& assetName) override {
    try {
      return m_Bundle->LoadAsset(assetName);
    } catch (const Host::HostException& e) {
      // A payload that does not decode is an asset the bundle cannot give.
      DebugHandler::LogError(e.what());
      return nullptr;
    }
  }
  void Unload(bool unloadAllLoadedObjects) override { m_Bundle->Unload(unloadAllLoadedObjects); }

 private:
  std::unique_ptr<Host::AssetBundle> m_Bundle;
  std::string m_Path;
};

class ResourceRequest : public IHostRequest<HostAsset> {
 public:
  explicit ResourceRequest(std::unique_ptr<Host::ResourceRequest> request) : m_Request(std::move(request)) {}
  bool IsDone() const override { return m_Request->IsDone(); }
  float Progress() const override { return m_Request->Progress(); }
  // Asks the host request anew at each call, as nothing has to be handed over here; compare
  // BundleRequest.
  std::shared_ptr<HostAsset> Result() const override { return m_Request->GetAsset(); }

 private:
  std::unique_ptr<Host::ResourceRequest> m_Request;
};

// Converts the host's bundle into a shared HostBundle on the first call of Result, which is why
// the members behind it are mutable.
class BundleRequest : public IHostRequest<IHostBundle> {
 public:
  BundleRequest(std::unique_ptr<Host::AssetBundleCreateRequest> request, std::string path)
      : m_Request(std::move(request)), m_Path(std::move(path)) {}
  bool IsDone() const override { return m_Request->IsDone(); }
  float Progress() const override { return m_Request->Progress(); }
  std::shared_ptr<IHostBundle> Result() const override {
    // TakeBundle gives up ownership and can serve one call, so the outcome is kept: later calls
    // return the same wrapper, or none again without a second log entry. Ask only once IsDone is
    // true, since the first call uses up the take.
    if (!m_Taken) {
      m_Taken = true;
      if (auto bundle = m_Request->TakeBundle()) {
        m_Result = std::make_shared<HostBundle>(std::move(bundle), m_Path);
      } else {
        DebugHandler::LogError(m_Request->Error());
      }
    }
    return m_Result;
  }

 private:
  std::unique_ptr<Host::AssetBundleCreateRequest> m_Request;
  std::string m_Path;
  mutable bool m_Taken = false;
  mutable std::shared_ptr<IHostBundle> m_Result;
};

}  // namespace

std::shared_ptr<HostAsset> HostAssetLayer::LoadResource(const std::string& path) {
  try {
    return Host::Resources::Load(path);
  } catch (const Host::HostException& e) {
    DebugHandler::LogError(e.what());
    return nullptr;
  }
}

std::unique_ptr<IHostRequest<HostAsset>> HostAssetLayer::LoadResourceAsync(const std::string& path) {
  return std::make_unique<ResourceRequest>(Host::Resources::LoadAsync(path));
}

std::shared_ptr<IHostBundle> HostAssetLayer::OpenBundle(const std::string& filePath) {
  // Filled by LoadFromFile and read only when no bundle comes back.
  std::string error;
  auto bundle = Host::AssetBundle::LoadFromFile(filePath, &error);
  if (!bundle) {
    DebugHandler::LogError(error);
    return nullptr;
  }
  return std::make_shared<HostBundle>(std::move(bundle), filePath);
}

std::unique_ptr<IHostRequest<IHostBundle>> HostAssetLayer::OpenBundleAsync(const std::string& filePath) {
  return std::make_unique<BundleRequest>(Host::AssetBundle::LoadFromFileAsync(filePath), filePath);
}

void HostAssetLayer::UnloadUnusedAssets() { Host::Resources::UnloadUnusedAssets(); }

void HostAssetLayer::SetGarbageCollectorEnabled(bool enabled) {
  // The engine is looked up at each call, so the switch acts on the application that is current at
  // that moment.
  Host::Engine::Current().App().SetGarbageCollectorEnabled(enabled);
}

void HostAssetLayer::CollectGarbage() { Host::Engine::Current().App().CollectGarbage(); }

}  // namespace Corvane

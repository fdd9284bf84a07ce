/*
 * Stands in for the engine's asset layer so that resource code can be tested without files. Tests
 * fill the public maps, hand the host to the code under test and afterwards read the counters.
 * Synchronous calls answer straight from the maps, and asynchronous ones wrap the same answer in a
 * request that reports itself done only after some polls.
 */
#pragma once
// Test double of the host's asset layer: resources and bundles held in memory, a
// count of what was opened, and background opens that finish after a set number
// of polls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/resources/AssetBundleManifest.h"
#include "services/resources/IAssetHost.h"

namespace Corvane::Testing {

class FakeBundle : public IHostBundle {
 public:
  // Counts itself as open from construction. The counter belongs to the host, which must outlive
  // the bundle.
  FakeBundle(std::string name, std::map<std::string, std::shared_ptr<HostAsset>> assets, int* openCount)
      : m_Name(std::move(name)), m_Assets(std::move(assets)), m_OpenCount(openCount) {
    ++*m_OpenCount;
  }
  const std::string& BundleName() const override { return m_Name; }
  std::shared_ptr<HostAsset> LoadAsset(const std::string& assetName) override {
    auto it = m_Assets.find(assetName);
    return it == m_Assets.end() ? nullptr : it->second;
  }
  // Lowers the count once, however often it is called. Dropping a bundle without Unload leaves it
  // counted, so openBundles also shows forgotten ones.
  void Unload(bool) override {
    if (!m_Unloaded) --*m_OpenCount;
    m_Unloaded = true;
  }

 private:
  std::string m_Name;
  std::map<std::string, std::shared_ptr<HostAsset>> m_Assets;
  int* m_OpenCount;
  bool m_Unloaded = false;
};

class FakeAssetHost : public IAssetHost {
 public:
  std::map<std::string, std::shared_ptr<HostAsset>> resources;
  // File path -> assets of the bundle stored there.
  std::map<std::string, std::map<std::string, std::shared_ptr<HostAsset>>> bundleFiles;
  int openBundles = 0;         // opened and not yet unloaded
  int resourceLoads = 0;       // synchronous resource loads asked of the host
  int unloadUnusedCalls = 0;
  bool gcEnabled = true;
  int asyncPolls = 2;          // polls before a background open is done

  // Puts a new asset under the path; one handed out earlier keeps its old text.
  void AddText(const std::string& path, const std::string& text) { resources[path] = std::make_shared<TextAsset>(text); }
  void AddBundle(const std::string& file, std::map<std::string, std::shared_ptr<HostAsset>> assets = {}) {
    bundleFiles[file] = std::move(assets);
  }
  void AddManifest(const std::string& file, std::map<std::string, std::vector<std::string>> deps) {
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (auto& [b, d] : deps) manifest->Set(b, d);
    bundleFiles[file] = {{"AssetBundleManifest", manifest}};
  }

  std::shared_ptr<HostAsset> LoadResource(const std::string& path) override {
    // Counts the request even when the path is unknown.
    ++resourceLoads;
    auto it = resources.find(path);
    return it == resources.end() ? nullptr : it->second;
  }
  std::unique_ptr<IHostRequest<HostAsset>> LoadResourceAsync(const std::string& path) override {
    auto it = resources.find(path);
    // The lookup happens now, so later changes to the map do not reach this request.
    return std::make_unique<Request<HostAsset>>(it == resources.end() ? nullptr : it->second, asyncPolls);
  }
  std::shared_ptr<IHostBundle> OpenBundle(const std::string& filePath) override {
    auto it = bundleFiles.find(filePath);
    if (it == bundleFiles.end()) return nullptr;
    return std::make_shared<FakeBundle>(filePath, it->second, &openBundles);
  }
  std::unique_ptr<IHostRequest<IHostBundle>> OpenBundleAsync(const std::string& filePath) override {
    // The bundle is opened at once and openBundles rises before the request is done; a missing
    // file gives a null result.
    return std::make_unique<Request<IHostBundle>>(OpenBundle(filePath), asyncPolls);
  }
  void UnloadUnusedAssets() override { ++unloadUnusedCalls; }
  void SetGarbageCollectorEnabled(bool enabled) override { gcEnabled = enabled; }
  void CollectGarbage() override {}

 private:
  template <typename T>
  class Request : public IHostRequest<T> {
   public:
    Request(std::shared_ptr<T> result, int polls) : m_Result(std::move(result)), m_Polls(polls) {}
    // Each call uses up one poll, hence the mutable counter. With 2 polls the first two calls
    // return false and the third true.
    bool IsDone() const override { return m_Polls-- <= 0; }
    float Progress() const override { return 0.5f; }
    std::shared_ptr<T> Result() const override { return m_Result; }

   private:
    std::shared_ptr<T> m_Result;
    mutable int m_Polls;
  };
};

}  // namespace Corvane::Testing

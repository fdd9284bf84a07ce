#pragma once
// Loads any asset by its numeric asset id: the asset table says where it lives, as
// a built-in resource (mode Resources) or in a reference-counted bundle (mode
// AssetBundle). Built-in resources are cached and dropped after 60 s without use;
// bundles stay until released. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/CorvaneException.h"
#include "framework/CorvaneModule.h"
#include "services/resources/AssetBundleManifest.h"
#include "services/resources/AssetObject.h"
#include "services/resources/AssetPackage.h"
#include "services/resources/Asset_Mode.h"
#include "services/resources/IAssetHost.h"
#include "services/resources/StepRoutine.h"

namespace Corvane {

class ResourcesManagerMoudle : public CorvaneModule {
 public:
  using BundleAct = std::function<void(const std::shared_ptr<IHostBundle>&)>;

  static constexpr float DetectInterval = 60.0f;  // release of unreferenced assets
  static constexpr float TimingInterval = 1.0f;   // idle sweep of the resource cache
  static constexpr std::uint32_t IdleSeconds = 60;

  // clock: what the idle expiry of the resource cache measures with.
  explicit ResourcesManagerMoudle(const MonotonicClock& clock = MonotonicClock::Steady());
  ~ResourcesManagerMoudle() override;

  int32_t Priority() const override { return 10; }

  // The host's asset layer and the folder bundles are stored in.
  void SetAssetHost(std::shared_ptr<IAssetHost> host) { m_Host = std::move(host); }
  IAssetHost& Host() const;
  bool HasAssetHost() const { return m_Host != nullptr; }
  void SetPersistentDataPath(std::string path) { m_PersistentDataPath = std::move(path); }

  Asset_Mode GetAsset_Mode() const { return m_Asset_mode; }
  void SetAsset_Mode(Asset_Mode mode) { m_Asset_mode = mode; }
  EAsset_Detect Asset_Detect() const { return m_Asset_Detect; }
  void Set_Asset_Detect(EAsset_Detect detect);

  AssetPackage& GetAssetPackage();
  const std::string& BaseDownloadingURL() const { return m_BaseDownloadingURL; }
  void SetBaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
  void SetSourceAssetBundleURL(std::string absolutePath) { m_BaseDownloadingURL = std::move(absolutePath); }
  const std::shared_ptr<AssetBundleManifest>& AssetBundleManifestObject() const { return m_AssetBundleManifest; }
  void SetAssetBundleManifestObject(std::shared_ptr<AssetBundleManifest> m) { m_AssetBundleManifest = std::move(m); }

  // The asset of that id as T, or none when it is of another type or missing from
  // its source. An id absent from the table throws "Asset id<id>".
  template <typename T>
  std::shared_ptr<T> LoadAssetById(int id) { return LoadAssetById<T>(id, m_Asset_mode); }
  template <typename T>
  std::shared_ptr<T> LoadAssetById(int id, Asset_Mode mode) {
    // A resolved id needs no table or cache look-up: one map probe, no allocation.
    auto hit = m_Resolved.find(id);
    if (hit != m_Resolved.end() && IsCurrent(hit->second, mode)) {
      Resolved& r = hit->second;
      r.lastUse = m_FrameNow;
      if constexpr (!std::is_same_v<T, HostAsset>)
        if (r.type == &typeid(T)) return std::static_pointer_cast<T>(r.object);
      return As<T>(r.object);
    }
    return As<T>(LoadAssetObjectById(id, mode));
  }
  // The object stays valid until the next load; callers copy the pointer.
  const std::shared_ptr<HostAsset>& LoadAssetObjectById(int id, Asset_Mode mode);

  // A new object copied from the asset (templates and map data are changed by
  // their users).
  template <typename T>
  std::shared_ptr<T> LoadAssetByIdClone(int id) {
    auto asset = LoadAssetById<T>(id);
    return asset ? As<T>(asset->Clone()) : nullptr;
  }

  // Loads every id of the range that the table holds, ascending.
  template <typename T>
  void PreLoadRange(int id_low, int id_up) {
    for (int id : IdsInRange(id_low, id_up)) LoadAssetById<T>(id);
  }

  template <typename T>
  std::shared_ptr<T> LoadResourcesAssetDirectly(const std::string& assetName) {
    return As<T>(LoadResourcesObject(assetName));
  }
  std::shared_ptr<HostAsset> LoadResourcesObject(const std::string& assetName);
  // A routine that ends by calling act with the resource as T (or none).
  template <typename T>
  std::unique_ptr<StepRoutine> LoadResourcesAssetAsync(const std::string& assetName,
                                                       std::function<void(const std::shared_ptr<T>&)> act) {
    if (!act) throw CorvaneException("LoadResourcesAssetAsync needs a callback");
    return LoadResourcesObjectAsync(assetName, [act](const std::shared_ptr<HostAsset>& o) { act(As<T>(o)); });
  }
  std::unique_ptr<StepRoutine> LoadResourcesObjectAsync(const std::string& assetName,
                                                        std::function<void(const std::shared_ptr<HostAsset>&)> act);
  std::shared_ptr<HostAsset> GetLoadedResourcesAsset(const std::string& assetname);
  void UnloadResourcesAsset(const std::string& assetName);
  std::string ReadTextFile(const std::string& textName);
  bool IsResourceCached(const std::string& path) const { return m_LoadedResourcesAsset.count(path) != 0; }

  void InitAssetTable();
  void UnloadUnusedAssets();

  // Framework phases.
  bool Init() override;
  bool Shutdown() override;
  // Advances both timers by the scaled frame time.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  bool IsInit() const { return m_Init; }

  // ---- bundles ----
  void InitializeAb(const std::string& manifestAssetBundleName) { LoadManifestDirectly(manifestAssetBundleName); }
  void LoadManifestDirectly(const std::string& assetBundleName);
  std::shared_ptr<IHostBundle> LoadAssetBundleDirectly(const std::string& assetBundleName);
  template <typename T>
  std::shared_ptr<T> LoadAssetBundleDirectly(const std::string& assetBundleName, const std::string& assetname) {
    return As<T>(LoadBundleObject(assetBundleName, assetname));
  }
  std::shared_ptr<HostAsset> LoadBundleObject(const std::string& assetBundleName, const std::string& assetname);
  // A routine that opens the bundle and its dependencies in the background; act
  // (may be empty) gets the bundle. A file that cannot be opened fails the routine
  // with "ab Null<path>" after undoing what the load entered.
  std::unique_ptr<StepRoutine> LoadAssetBundleAsync(const std::string& assetBundleName, BundleAct act);
  // The entry when the bundle and every recorded dependency are open; else none.
  LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName);
  void UnloadAssetBundle(const std::string& assetBundleName);
  void UnloadAssetBundleInternal(const std::string& assetBundleName);
  void UnloadDependencies(const std::string& assetBundleName);
  void Dispose();

  // Read access for callers and tests.
  int ReferencedCount(const std::string& bundle) const;
  bool HasBundleEntry(const std::string& bundle) const { return m_LoadedAssetBundles.count(bundle) != 0; }
  const std::vector<std::string>* RecordedDependencies(const std::string& bundle) const;
  std::string BundlePath(const std::string& bundle) const { return m_BaseDownloadingURL + bundle; }
  // Used by the background open tasks.
  void AddBundleReference(const std::string& name);
  void AddOpenedBundle(const std::string& name, std::shared_ptr<IHostBundle> bundle);

 private:
  class BundleLoadRoutine;
  friend class BundleLoadRoutine;

  template <typename T>
  static std::shared_ptr<T> As(const std::shared_ptr<HostAsset>& object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, HostAsset>) {
      return object;
    } else {
      // Exact type first: most callers ask for the class the asset really has.
      const HostAsset& held = *object;
      if (typeid(held) == typeid(T)) return std::static_pointer_cast<T>(object);
      return std::dynamic_pointer_cast<T>(object);
    }
  }
  std::vector<int> IdsInRange(int id_low, int id_up);
  AssetTime Now() const { return m_Clock.Now(); }
  void UpdateClearUnusedResources();
  void UpdateTimingResources();
  // Opens one dependency: count + 1 when open, else a new entry; false when the
  // file cannot be opened.
  bool LoadAssetBundleDirectlyInternal(const std::string& assetBundleName);
  std::shared_ptr<IHostBundle> EnterBundle(const std::string& name, std::shared_ptr<IHostBundle> bundle);
  void ForgetResolved() { ++m_Generation; }

  // One interval timer fed with scaled time: fires at most once per update and
  // keeps the remainder.
  struct IntervalTimer {
    float interval = 0;
    float elapsed = 0;
    bool Advance(float seconds) {
      elapsed += seconds;
      if (elapsed < interval) return false;
      elapsed -= interval;
      return true;
    }
  };

  // Resolved ids: the object an id gave last time, valid while no cache entry or
  // bundle has been dropped since (the generation says so).
  // The fields a hit reads come first, so that a hit stays on one cache line.
  struct Resolved {
    std::shared_ptr<HostAsset> object;
    std::uint64_t generation = 0;
    std::uint64_t tableVersion = 0;
    const std::type_info* type = nullptr;  // the object's own class
    AssetTime lastUse{};      // handed to the entry by the idle sweep
    Asset_Mode mode = Asset_Mode::Resources;
    LoadedUObject* cacheEntry = nullptr;  // the resource-cache entry it came from
  };
  bool IsCurrent(const Resolved& r, Asset_Mode mode) const {
    return r.generation == m_Generation && r.mode == mode && m_AssetPackage &&
           r.tableVersion == m_AssetPackage->Version();
  }

  bool m_Init = false;
  IntervalTimer m_Ut_Detect{DetectInterval};
  IntervalTimer m_Ut_Timing{TimingInterval};
  std::string m_BaseDownloadingURL;
  std::shared_ptr<AssetBundleManifest> m_AssetBundleManifest;
  std::unordered_map<std::string, std::unique_ptr<LoadedUObject>> m_LoadedResourcesAsset;
  std::unordered_map<std::string, std::unique_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
  std::unordered_map<std::string, std::vector<std::string>> m_Dependencies;
  Asset_Mode m_Asset_mode = Asset_Mode::Resources;
  EAsset_Detect m_Asset_Detect = EAsset_Detect::Asset_Auto;
  std::unique_ptr<AssetPackage> m_AssetPackage;

  std::shared_ptr<IAssetHost> m_Host;
  std::string m_PersistentDataPath;
  const MonotonicClock& m_Clock;
  AssetTime m_FrameNow;  // stamp of cache hits, read once per frame
  std::unordered_map<int, Resolved> m_Resolved;
  // Templates' asset resolvers hold this weakly, so they outlive the module safely.
  std::shared_ptr<ResourcesManagerMoudle* const> m_Self = std::make_shared<ResourcesManagerMoudle* const>(this);
  std::uint64_t m_Generation = 1;
};

}  // namespace Corvane

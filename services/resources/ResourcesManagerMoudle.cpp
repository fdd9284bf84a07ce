/*
 * Loads assets by id or path and caches them, from built-in resources or bundles. Init reads the
 * asset table that maps ids to places; LoadAssetObjectById then answers from m_Resolved, or loads
 * through the path cache or a bundle and records the outcome. Update stamps the frame time and
 * drives two timers: one releases unused host assets, the other drops idle cache entries. An asset
 * host must be set before anything is loaded.
 */
#include "services/resources/ResourcesManagerMoudle.h"

#include <iostream>

#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/TemplateAssetResolver.h"

namespace Corvane {

ResourcesManagerMoudle::ResourcesManagerMoudle(const MonotonicClock& clock) : m_Clock(clock) {
  // Gives hits a valid time to stamp before the first Update.
  m_FrameNow = Now();
}

ResourcesManagerMoudle::~ResourcesManagerMoudle() = default;

IAssetHost& ResourcesManagerMoudle::Host() const {
  if (!m_Host) throw CorvaneException("ResourcesManagerMoudle has no asset host");
  return *m_Host;
}

// UnloadUnusedAssets also collects garbage, so it runs before the collector is switched off and
// after it is switched on.
void ResourcesManagerMoudle::Set_Asset_Detect(EAsset_Detect detect) {
  m_Asset_Detect = detect;
  if (detect == EAsset_Detect::Asset_Manual) {
    UnloadUnusedAssets();
    Host().SetGarbageCollectorEnabled(false);
  } else {
    Host().SetGarbageCollectorEnabled(true);
    UnloadUnusedAssets();
  }
}

AssetPackage& ResourcesManagerMoudle::GetAssetPackage() {
  if (!m_AssetPackage) m_AssetPackage = std::make_unique<AssetPackage>();
  return *m_AssetPackage;
}

// An unknown id throws, while a known id whose object cannot be loaded gives none. The returned
// reference points into m_Resolved or at the static empty pointer; copy it to keep the object
// beyond a call that clears the records, such as InitAssetTable.
const std::shared_ptr<HostAsset>& ResourcesManagerMoudle::LoadAssetObjectById(int id, Asset_Mode mode) {
  static const std::shared_ptr<HostAsset> none;
  AssetPackage& table = GetAssetPackage();
  auto hit = m_Resolved.find(id);
  if (hit != m_Resolved.end() && IsCurrent(hit->second, mode)) {
    // A hit uses the frame's time instead of reading the clock, and leaves the cache entry's own
    // time to UpdateTimingResources.
    hit->second.lastUse = m_FrameNow;
    return hit->second.object;
  }

  const AssetItem* item = table.Find(id);
  if (!item) throw CorvaneException("Asset id" + std::to_string(id));
  std::shared_ptr<HostAsset> object;
  LoadedUObject* entry = nullptr;
  if (mode != Asset_Mode::Resources) {
    object = LoadBundleObject(item->AssetBundleName.value_or(""), item->AssetName.value_or(""));
  } else {
    const std::string path = item->ResourceName.value_or("");
    object = LoadResourcesObject(path);
    // Looked up after the load, which may have just created the entry. The raw pointer lets
    // UpdateTimingResources pass uses on to it, and may be followed only while the record's
    // generation is current.
    auto cached = m_LoadedResourcesAsset.find(path);
    if (cached != m_LoadedResourcesAsset.end()) entry = cached->second.get();
  }
  if (!object) return none;
  // A template resolves the assets it names through the module that last handed
  // it out, in the mode it came from; its copies share that.
  if (auto* tmpl = dynamic_cast<Host::GameObjectTemplate*>(object.get())) {
    std::string bundle = mode == Asset_Mode::Resources ? "" : item->AssetBundleName.value_or("");
    tmpl->SetAssetResolver(std::make_shared<TemplateAssetResolver>(m_Self, mode, std::move(bundle)));
  }
  Resolved& r = m_Resolved[id];
  // Bound before object is moved from; the record then owns the same asset, so the reference stays
  // good, and typeid yields its actual type.
  const HostAsset& held = *object;
  r = Resolved{std::move(object), m_Generation, table.Version(), &typeid(held), Now(), mode, entry};
  return r.object;
}

std::vector<int> ResourcesManagerMoudle::IdsInRange(int id_low, int id_up) {
  std::vector<int> ids;
  const auto& dict = GetAssetPackage().Dict_Assets();
  // With ids 3, 7 and 9, the range 4 to 9 gives 7 and 9; a low bound above the high one gives an
  // empty list.
  for (auto it = dict.lower_bound(id_low); it != dict.end() && it->first <= id_up; ++it) ids.push_back(it->first);
  return ids;
}

std::shared_ptr<HostAsset> ResourcesManagerMoudle::LoadResourcesObject(const std::string& assetName) {
  if (auto cached = GetLoadedResourcesAsset(assetName)) return cached;
  auto object = Host().LoadResource(assetName);
  // A miss enters nothing, so the next call asks the host again.
  if (object) m_LoadedResourcesAsset[assetName] = std::make_unique<LoadedUObject>(object, Now());
  return object;
}

// The callback runs exactly once, with none if the load failed, and the routine ends on the step
// after it. The lambda holds a plain this, so the module must outlive the routine.
std::unique_ptr<StepRoutine> ResourcesManagerMoudle::LoadResourcesObjectAsync(
    const std::string& assetName, std::function<void(const std::shared_ptr<HostAsset>&)> act) {
  struct State {
    std::unique_ptr<IHostRequest<HostAsset>> request;
    bool called = false;
  };
  auto state = std::make_shared<State>();
  return std::make_unique<LambdaRoutine>([this, assetName, act = std::move(act), state]() -> bool {
    if (state->called) return false;  // the one step after the callback
    if (!state->request) {
      if (auto cached = GetLoadedResourcesAsset(assetName)) {
        act(cached);
        state->called = true;
        return true;
      }
      state->request = Host().LoadResourceAsync(assetName);
    }
    // A request that is done as soon as it is made falls through, so its callback runs in the same
    // step.
    if (!state->request->IsDone()) return true;
    auto object = state->request->Result();
    // Another load may have cached the path meanwhile; the first entry stays.
    if (object && !m_LoadedResourcesAsset.count(assetName))
      m_LoadedResourcesAsset[assetName] = std::make_unique<LoadedUObject>(object, Now());
    act(object);
    state->called = true;
    return true;
  });
}

std::shared_ptr<HostAsset> ResourcesManagerMoudle::GetLoadedResourcesAsset(const std::string& assetname) {
  auto it = m_LoadedResourcesAsset.find(assetname);
  if (it == m_LoadedResourcesAsset.end()) return nullptr;
  // Looking an entry up counts as a use and postpones its expiry.
  it->second->ActiveTime_Now(Now());
  return it->second->UObject();
}

void ResourcesManagerMoudle::UnloadResourcesAsset(const std::string& assetName) {
  // Resolved records may hold the object and a raw pointer to the erased entry, so they must be
  // forgotten with it.
  if (m_LoadedResourcesAsset.erase(assetName)) ForgetResolved();
}

std::string ResourcesManagerMoudle::ReadTextFile(const std::string& textName) {
  auto text = LoadResourcesAssetDirectly<TextAsset>(textName);
  if (!text) throw std::runtime_error("ReadTextFile not find " + textName);
  return text->Text();
}

void ResourcesManagerMoudle::InitAssetTable() {
  std::string text;
  if (m_Asset_mode == Asset_Mode::AssetBundle) {
    auto asset = LoadAssetBundleDirectly<TextAsset>("json", "AssetPackage");
    // Without the table no asset can be found; say so at init rather than later.
    if (!asset) throw CorvaneException("AssetPackage missing from bundle json");
    text = asset->Text();
  } else {
    text = ReadTextFile("Json/AssetPackage");
  }
  GetAssetPackage().LoadAssetFromJson(text);
  // These records were made from the previous table's rows.
  m_Resolved.clear();
}

void ResourcesManagerMoudle::UnloadUnusedAssets() {
  Host().UnloadUnusedAssets();
  Host().CollectGarbage();
}

// In bundle mode the base path and manifest come first, because the asset table is itself loaded
// from a bundle.
bool ResourcesManagerMoudle::Init() {
  m_FrameNow = Now();
  if (m_Asset_mode == Asset_Mode::AssetBundle) {
    m_BaseDownloadingURL = m_PersistentDataPath + "/";
    LoadManifestDirectly("Android");
  }
  InitAssetTable();
  m_Ut_Detect = IntervalTimer{DetectInterval};
  m_Ut_Timing = IntervalTimer{TimingInterval};
  // Set after the steps that can throw, so a failed first Init does not start the timed clean-ups.
  m_Init = true;
  return true;
}

bool ResourcesManagerMoudle::Shutdown() {
  Dispose();
  return true;
}

void ResourcesManagerMoudle::Update(float elapseSeconds, float /*realElapseSeconds*/) {
  // Stamped even before Init, since id hits take their time of use from it.
  m_FrameNow = Now();
  if (!m_Init) return;
  if (m_Ut_Detect.Advance(elapseSeconds)) UpdateClearUnusedResources();
  if (m_Ut_Timing.Advance(elapseSeconds)) UpdateTimingResources();
}

void ResourcesManagerMoudle::UpdateClearUnusedResources() {
  // The timer keeps running in manual mode; only its effect is skipped.
  if (m_Asset_Detect == EAsset_Detect::Asset_Auto) UnloadUnusedAssets();
}

// Passing on the uses must precede the expiry check. An entry stamped at 100 s whose id was last
// hit at 130 s is moved to 130 s, and so expires IdleSeconds after that.
void ResourcesManagerMoudle::UpdateTimingResources() {
  if (m_Asset_Detect != EAsset_Detect::Asset_Auto) return;
  const auto now = Now();
  // Uses through resolved ids were noted on the ids; the cache entries learn them
  // here, so a hit touches only its id's record.
  for (const auto& [id, r] : m_Resolved)
    if (r.cacheEntry && r.generation == m_Generation && r.lastUse > r.cacheEntry->ActiveTime())
      r.cacheEntry->ActiveTime_Now(r.lastUse);
  // Collected first, removed after: the cache is not changed while it is walked.
  std::vector<std::string> expired;
  for (const auto& [path, entry] : m_LoadedResourcesAsset)
    if (entry->CheckOutOfTime(IdleSeconds, now)) expired.push_back(path);
  // This drops the cache's reference only; callers still holding the object keep it alive.
  for (const auto& path : expired) m_LoadedResourcesAsset.erase(path);
  if (!expired.empty()) ForgetResolved();
}

}  // namespace Corvane

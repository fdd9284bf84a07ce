// The bundle half of the resource module: the manifest, synchronous and background
// loads with their reference counts, and releases.
#include <algorithm>

#include "framework/DebugHandler.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/resources/UTask_LAB_Internal.h"

namespace Corvane {

namespace {
constexpr const char* kNoManifest =
    "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
}

std::shared_ptr<IHostBundle> ResourcesManagerMoudle::EnterBundle(const std::string& name,
                                                                 std::shared_ptr<IHostBundle> bundle) {
  auto [it, added] = m_LoadedAssetBundles.emplace(name, nullptr);
  if (!added) {
    // Opened twice (a background open finished after another load): keep the
    // first, give the second back to the host.
    bundle->Unload(false);
    it->second->SetReferencedCount(it->second->ReferencedCount() + 1);
    return it->second->AssetBundle();
  }
  it->second = std::make_unique<LoadedAssetBundle>(std::move(bundle), Now());
  return it->second->AssetBundle();
}

void ResourcesManagerMoudle::LoadManifestDirectly(const std::string& assetBundleName) {
  if (m_LoadedAssetBundles.count(assetBundleName)) return;
  auto bundle = Host().OpenBundle(BundlePath(assetBundleName));
  if (!bundle) throw CorvaneException("ab Null");
  auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(bundle->LoadAsset("AssetBundleManifest"));
  if (!manifest) {
    bundle->Unload(true);
    throw CorvaneException("AssetBundleManifest");
  }
  EnterBundle(assetBundleName, std::move(bundle));
  m_AssetBundleManifest = std::move(manifest);
}

LoadedAssetBundle* ResourcesManagerMoudle::GetLoadedAssetBundle(const std::string& assetBundleName) {
  auto it = m_LoadedAssetBundles.find(assetBundleName);
  if (it == m_LoadedAssetBundles.end()) return nullptr;
  auto deps = m_Dependencies.find(assetBundleName);
  if (deps != m_Dependencies.end())
    for (const auto& d : deps->second)
      if (!m_LoadedAssetBundles.count(d)) return nullptr;
  return it->second.get();
}

bool ResourcesManagerMoudle::LoadAssetBundleDirectlyInternal(const std::string& assetBundleName) {
  auto it = m_LoadedAssetBundles.find(assetBundleName);
  if (it != m_LoadedAssetBundles.end()) {
    it->second->SetReferencedCount(it->second->ReferencedCount() + 1);
    return true;
  }
  auto bundle = Host().OpenBundle(BundlePath(assetBundleName));
  if (!bundle) return false;
  EnterBundle(assetBundleName, std::move(bundle));
  return true;
}

std::shared_ptr<IHostBundle> ResourcesManagerMoudle::LoadAssetBundleDirectly(const std::string& assetBundleName) {
  if (auto* loaded = GetLoadedAssetBundle(assetBundleName)) return loaded->AssetBundle();

  // The bundle is open but a dependency it recorded was released: open only the
  // missing ones, so no reference is counted twice.
  if (auto own = m_LoadedAssetBundles.find(assetBundleName); own != m_LoadedAssetBundles.end()) {
    for (const auto& d : m_Dependencies[assetBundleName])
      if (!m_LoadedAssetBundles.count(d) && !LoadAssetBundleDirectlyInternal(d)) throw CorvaneException("ab Null");
    return own->second->AssetBundle();
  }

  std::vector<std::string> raised;
  bool recorded = false;
  auto rollback = [&] {
    for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
      auto entry = m_LoadedAssetBundles.find(*it);
      if (entry == m_LoadedAssetBundles.end()) continue;
      if (entry->second->ReferencedCount() <= 1) {
        entry->second->AssetBundle()->Unload(true);
        m_LoadedAssetBundles.erase(entry);
      } else {
        entry->second->SetReferencedCount(entry->second->ReferencedCount() - 1);
      }
    }
    if (recorded) m_Dependencies.erase(assetBundleName);
  };

  if (!m_AssetBundleManifest) {
    DebugHandler::LogError(kNoManifest);
  } else {
    auto deps = m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    if (!deps.empty()) {
      m_Dependencies[assetBundleName] = deps;
      recorded = true;
      for (const auto& d : deps) {
        if (!LoadAssetBundleDirectlyInternal(d)) {
          rollback();
          throw CorvaneException("ab Null");
        }
        raised.push_back(d);
      }
    }
  }

  auto bundle = Host().OpenBundle(BundlePath(assetBundleName));
  if (!bundle) {
    rollback();
    throw CorvaneException("ab Null" + BundlePath(assetBundleName));
  }
  return EnterBundle(assetBundleName, std::move(bundle));
}

std::shared_ptr<HostAsset> ResourcesManagerMoudle::LoadBundleObject(const std::string& assetBundleName,
                                                                    const std::string& assetname) {
  auto bundle = LoadAssetBundleDirectly(assetBundleName);
  return bundle ? bundle->LoadAsset(assetname) : nullptr;
}

// The background load: one task per bundle, run side by side; the load ends when
// all of them have.
class ResourcesManagerMoudle::BundleLoadRoutine : public StepRoutine {
 public:
  BundleLoadRoutine(ResourcesManagerMoudle& rmm, std::string name, BundleAct act)
      : m_rmm(rmm), m_Name(std::move(name)), m_Act(std::move(act)) {}

  float Progress() const {
    if (m_Tasks.empty()) return m_Ended ? 1.0f : 0.0f;
    float sum = 0;
    for (const auto& t : m_Tasks) sum += t->Progress();
    return sum / static_cast<float>(m_Tasks.size());
  }

  bool MoveNext() override {
    if (m_Ended) return false;
    if (m_AfterFinish) {
      m_Ended = true;  // the one frame after the callback
      return false;
    }
    if (!m_Started) {
      m_Started = true;
      if (auto* loaded = m_rmm.GetLoadedAssetBundle(m_Name)) {
        if (m_Act) m_Act(loaded->AssetBundle());
        m_AfterFinish = true;
        return true;
      }
      BuildTasks();
    }
    bool allDone = true;
    for (auto& t : m_Tasks) {
      if (!t->Finished()) t->MoveNext();
      allDone = allDone && t->Finished();
    }
    if (!allDone) return true;
    for (const auto& t : m_Tasks)
      if (t->Failed()) Fail(t->AssetBundleName());
    if (m_Act) {
      auto* loaded = m_rmm.GetLoadedAssetBundle(m_Name);
      m_Act(loaded ? loaded->AssetBundle() : nullptr);
    }
    m_AfterFinish = true;
    return true;
  }

 private:
  void BuildTasks() {
    const bool open = m_rmm.m_LoadedAssetBundles.count(m_Name) != 0;
    if (open) {
      // Open with a released dependency: only the missing dependencies load.
      for (const auto& d : m_rmm.m_Dependencies[m_Name])
        if (!m_rmm.m_LoadedAssetBundles.count(d)) m_Tasks.push_back(std::make_unique<UTask_LAB_Internal>(m_rmm, d));
      return;
    }
    m_Tasks.push_back(std::make_unique<UTask_LAB_Internal>(m_rmm, m_Name));
    if (!m_rmm.m_AssetBundleManifest) {
      DebugHandler::LogError(kNoManifest);
      return;
    }
    auto deps = m_rmm.m_AssetBundleManifest->GetAllDependencies(m_Name);
    if (deps.empty()) return;
    m_rmm.m_Dependencies[m_Name] = deps;
    m_Recorded = true;
    for (const auto& d : deps) m_Tasks.push_back(std::make_unique<UTask_LAB_Internal>(m_rmm, d));
  }

  // Gives back every reference this load added, forgets the list it recorded and
  // fails the routine.
  [[noreturn]] void Fail(const std::string& bundle) {
    for (auto it = m_Tasks.rbegin(); it != m_Tasks.rend(); ++it) {
      if (!(*it)->Entered()) continue;
      auto entry = m_rmm.m_LoadedAssetBundles.find((*it)->AssetBundleName());
      if (entry == m_rmm.m_LoadedAssetBundles.end()) continue;
      if (entry->second->ReferencedCount() <= 1) {
        entry->second->AssetBundle()->Unload(true);
        m_rmm.m_LoadedAssetBundles.erase(entry);
        m_rmm.ForgetResolved();
      } else {
        entry->second->SetReferencedCount(entry->second->ReferencedCount() - 1);
      }
    }
    if (m_Recorded) m_rmm.m_Dependencies.erase(m_Name);
    m_Ended = true;
    throw CorvaneException("ab Null" + m_rmm.BundlePath(bundle));
  }

  ResourcesManagerMoudle& m_rmm;
  std::string m_Name;
  BundleAct m_Act;
  std::vector<std::unique_ptr<UTask_LAB_Internal>> m_Tasks;
  bool m_Started = false;
  bool m_Recorded = false;
  bool m_AfterFinish = false;
  bool m_Ended = false;
};

std::unique_ptr<StepRoutine> ResourcesManagerMoudle::LoadAssetBundleAsync(const std::string& assetBundleName,
                                                                         BundleAct act) {
  return std::make_unique<BundleLoadRoutine>(*this, assetBundleName, std::move(act));
}

bool UTask_LAB_Internal::MoveNext() {
  if (m_Finished) return false;
  if (m_WaitFrames > 0) {
    if (--m_WaitFrames == 0) m_Finished = true;
    return !m_Finished;
  }
  if (!m_Started) {
    m_Started = true;
    if (m_rmm.HasBundleEntry(m_assetBundleName)) {
      m_rmm.AddBundleReference(m_assetBundleName);
      m_Entered = true;
      m_Progress = 1;
      m_WaitFrames = 1;
      return true;
    }
    m_Request = m_rmm.Host().OpenBundleAsync(m_rmm.BundlePath(m_assetBundleName));
  }
  if (!m_Request->IsDone()) {
    m_Progress = m_Request->Progress();
    return true;
  }
  auto bundle = m_Request->Result();
  m_Progress = 1;
  if (!bundle) {
    m_Failed = true;
    m_Finished = true;
    return false;
  }
  m_rmm.AddOpenedBundle(m_assetBundleName, std::move(bundle));
  m_Entered = true;
  m_WaitFrames = 1;
  return true;
}

void ResourcesManagerMoudle::AddBundleReference(const std::string& name) {
  auto& entry = m_LoadedAssetBundles.at(name);
  entry->SetReferencedCount(entry->ReferencedCount() + 1);
}

void ResourcesManagerMoudle::AddOpenedBundle(const std::string& name, std::shared_ptr<IHostBundle> bundle) {
  EnterBundle(name, std::move(bundle));
}

void ResourcesManagerMoudle::UnloadAssetBundle(const std::string& assetBundleName) {
  UnloadAssetBundleInternal(assetBundleName);
  UnloadDependencies(assetBundleName);
}

void ResourcesManagerMoudle::UnloadAssetBundleInternal(const std::string& assetBundleName) {
  auto* loaded = GetLoadedAssetBundle(assetBundleName);
  if (!loaded) return;
  if (loaded->ReferencedCount() == 1) {
    auto bundle = loaded->AssetBundle();
    m_LoadedAssetBundles.erase(assetBundleName);
    bundle->Unload(true);
    ForgetResolved();
  } else {
    loaded->SetReferencedCount(loaded->ReferencedCount() - 1);
  }
}

void ResourcesManagerMoudle::UnloadDependencies(const std::string& assetBundleName) {
  auto it = m_Dependencies.find(assetBundleName);
  if (it == m_Dependencies.end()) return;
  auto deps = std::move(it->second);
  m_Dependencies.erase(it);
  for (const auto& d : deps) UnloadAssetBundleInternal(d);
}

void ResourcesManagerMoudle::Dispose() {
  m_Ut_Detect = IntervalTimer{DetectInterval};
  m_Ut_Timing = IntervalTimer{TimingInterval};
  m_Init = false;
  m_LoadedResourcesAsset.clear();
  m_Dependencies.clear();
  auto bundles = std::move(m_LoadedAssetBundles);
  m_LoadedAssetBundles.clear();
  for (auto& [name, entry] : bundles) entry->AssetBundle()->Unload(false);
  m_Resolved.clear();
  ForgetResolved();
  if (m_Host) UnloadUnusedAssets();
}

int ResourcesManagerMoudle::ReferencedCount(const std::string& bundle) const {
  auto it = m_LoadedAssetBundles.find(bundle);
  return it == m_LoadedAssetBundles.end() ? 0 : it->second->ReferencedCount();
}

const std::vector<std::string>* ResourcesManagerMoudle::RecordedDependencies(const std::string& bundle) const {
  auto it = m_Dependencies.find(bundle);
  return it == m_Dependencies.end() ? nullptr : &it->second;
}

}  // namespace Corvane

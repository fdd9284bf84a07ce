// The file log under three producing threads against a plain locked vector append,
// and one-shot sound and effect plays in steady state (heap allocations per play).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/engine/LogConsole.h"
#include "framework/ModuleRegistry.h"
#include "services/effects/EftCache.h"
#include "services/log/FileLogOutput.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/sound/SoundManagerComponent.h"
#include "tests/services/FakeAssetHost.h"

using namespace Corvane;

namespace {

constexpr int kRecordsPerThread = 200000;

const LogData& Record() {
  static const LogData record{"TcpPeer: receive failed, the link is marked down", "at Receive_Thread", LogLevel::Error};
  return record;
}

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("corvane-bench-log-" + std::to_string(::getpid()));
}

FileLogOutput* g_Output = nullptr;

void BM_FileLog_Producers(benchmark::State& state) {
  if (state.thread_index() == 0) g_Output = new FileLogOutput(BenchFolder());
  for (auto _ : state) g_Output->Log(Record());
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) {
    // Producers are done when the benchmark reaches here on every thread.
    delete g_Output;
    g_Output = nullptr;
    std::filesystem::remove_all(BenchFolder());
  }
}
BENCHMARK(BM_FileLog_Producers)->Threads(3)->Iterations(kRecordsPerThread)->UseRealTime();

std::mutex g_Lock;
std::vector<LogData> g_Vector;

void BM_LockedVectorAppend(benchmark::State& state) {
  if (state.thread_index() == 0) g_Vector.clear();
  for (auto _ : state) {
    std::lock_guard lock(g_Lock);
    g_Vector.push_back(Record());
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) g_Vector = {};
}
BENCHMARK(BM_LockedVectorAppend)->Threads(3)->Iterations(kRecordsPerThread)->UseRealTime();

struct PlayHost {
  // Before the engine, so the modules outlive the scene objects that use them.
  ModuleRegistry modules;
  ModuleRegistry::Scope scope{modules};
  Host::Engine engine;
  std::shared_ptr<Testing::FakeAssetHost> assets = std::make_shared<Testing::FakeAssetHost>();
  PlayHost() {
    Host::LogConsole::Instance().SetEcho(false);
    engine.App().SetPersistentDataPath(std::filesystem::temp_directory_path() / "corvane-bench-services");
    assets->AddText("Json/AssetPackage",
                    R"([{"id":6000,"AssetBundleName":"audio","AssetName":"a","ResourceName":"Audio/a","des":"","tag":3},
                        {"id":11016,"AssetBundleName":"common","AssetName":"s","ResourceName":"Effects/s","des":"","tag":1}])");
    assets->resources["Audio/a"] = std::make_shared<Host::AudioClip>();
    assets->resources["Effects/s"] = Host::GameObjectTemplate::Parse(
        R"({"name": "spark", "components": [{"type": "ParticleSystem", "playOnAwake": false}]})", "spark");
    auto* rmm = modules.GetModule<ResourcesManagerMoudle>();
    rmm->SetAssetHost(assets);
    rmm->Init();
  }
};

void BM_SoundOneShot(benchmark::State& state) {
  PlayHost host;
  SoundEft_Cache& cache = SoundManagerComponent::Instance()->SoundEft_Cache();
  for (int i = 0; i < 100; ++i) cache.PlayOneShot(6000);  // every channel used once
  const long long before = BenchAlloc::Count();
  for (auto _ : state) benchmark::DoNotOptimize(cache.PlayOneShot(6000));
  state.counters["allocs_per_play"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundOneShot);

void BM_EffectPlay(benchmark::State& state) {
  PlayHost host;
  EftCache effects(40, 4);
  PtcEftCache& node = effects.GetPtcEftCache(11016);
  for (int i = 0; i < 100; ++i) node.PlayEftShow({1, 2, 0})->PlayEftFinish();
  const long long before = BenchAlloc::Count();
  for (auto _ : state) node.PlayEftShow({1, 2, 0})->PlayEftFinish();
  state.counters["allocs_per_play"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EffectPlay);

}  // namespace

BENCHMARK_MAIN();

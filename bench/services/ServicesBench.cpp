// Asset lookups by id and the start-up load of the configuration tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/common/AllocCounter.h"
#include "services/config/ConfigManagerComponent.h"
#include "platform/host/assets/Resources.h"
#include "services/resources/HostAssetLayer.h"
#include "services/resources/ResourcesManagerMoudle.h"

namespace BenchTables {
// Two costs are measured here: finding an already loaded asset by id, and filling the table
// manager from the content's text assets. The lookup benchmarks share one set of in-memory assets,
// built on first use, and walk the ids in the same order through the resource manager and through
// a plain map. The table benchmark registers its types, sets the content root and preloads the
// texts before its timed loop.
void RegisterLockstepTables();
}

using namespace Corvane;

namespace {

// A host that serves every resource path from memory.
class MemoryHost : public HostAssetLayer {
 public:
  std::unordered_map<std::string, std::shared_ptr<HostAsset>> resources;
  std::shared_ptr<HostAsset> LoadResource(const std::string& path) override {
    auto it = resources.find(path);
    // An unknown path gives null, and find adds no entry for it.
    return it == resources.end() ? nullptr : it->second;
  }
};

constexpr int kAssets = 1000;

// Both lookup routes start from the same asset objects: the host holds them by path, the plain map
// by id.
struct CachedAssets {
  std::shared_ptr<MemoryHost> host = std::make_shared<MemoryHost>();
  ResourcesManagerMoudle rmm;
  std::unordered_map<int, std::shared_ptr<HostAsset>> plain;

  CachedAssets() {
    std::string table = "[";
    for (int id = 0; id < kAssets; ++id) {
      std::string path = "Sprites/asset_number_" + std::to_string(id);
      table += (id ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"ResourceName":")" + path +
               R"(","tag":0})";
      auto asset = std::make_shared<TextAsset>("x");
      host->resources[path] = asset;
      plain[id] = asset;
    }
    host->resources["Json/AssetPackage"] = std::make_shared<TextAsset>(table + "]");
    rmm.SetAssetHost(host);
    rmm.Init();
    // Every id is asked for once here, so the timed lookups are never the first request for an
    // asset.
    for (int id = 0; id < kAssets; ++id) rmm.LoadAssetById<TextAsset>(id);
  }
};

CachedAssets& Assets() {
  static CachedAssets assets;
  return assets;
}

// Arg 0: one asset asked again and again; arg 1: 1,000 assets in turn.
int Step(const benchmark::State& state) { return state.range(0) == 0 ? 0 : 7; }

void BM_LoadAssetById_Cached(benchmark::State& state) {
  auto& assets = Assets();
  const int step = Step(state);
  int id = 0;
  long long before = BenchAlloc::Count();
  for (auto _ : state) {
    auto asset = assets.rmm.LoadAssetById<TextAsset>(id);
    benchmark::DoNotOptimize(asset);
    // Step 0 stays on id 0. Step 7 shares no factor with 1000, so it visits every id before
    // repeating: 0, 7, up to 994, then 1001 % 1000 = 1.
    id = (id + step) % kAssets;
  }
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(BenchAlloc::Count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadAssetById_Cached)->Arg(0)->Arg(1);

// The same answer from a plain map of id to object.
void BM_PlainMapLookup(benchmark::State& state) {
  auto& assets = Assets();
  const int step = Step(state);
  int id = 0;
  for (auto _ : state) {
    // No check against end is needed: id stays within 0 to 999, and the constructor stored all of
    // these.
    auto it = assets.plain.find(id);
    std::shared_ptr<TextAsset> asset = std::static_pointer_cast<TextAsset>(it->second);
    benchmark::DoNotOptimize(asset);
    id = (id + step) % kAssets;
  }
}
BENCHMARK(BM_PlainMapLookup)->Arg(0)->Arg(1);

std::string ContentFolder() {
  // The environment variable wins over the compiled-in folder, even when it is set but empty,
  // which gives "/data/Resources".
  const char* source = std::getenv("CORVANE_SOURCE_DIR");
  return std::string(source ? source : CORVANE_BENCH_SOURCE_DIR) + "/data/Resources";
}

// Every configuration table of the sample content, parsed from its text assets.
void BM_LoadAllTables(benchmark::State& state) {
  // Does nothing unless its own source is built with CORVANE_BENCH_LOCKSTEP; the table count
  // reported below can depend on that.
  BenchTables::RegisterLockstepTables();
  Host::Resources::SetRoot(ContentFolder());
  auto host = std::make_shared<HostAssetLayer>();
  ResourcesManagerMoudle rmm;
  rmm.SetAssetHost(host);
  rmm.Init();
  rmm.PreLoadRange<TextAsset>(2000, 2014);  // file reads out of the measurement
  std::size_t tables = 0;
  for (auto _ : state) {
    // A new manager for each pass, so every reload fills an empty one; building and destroying
    // both objects is timed too.
    TableManager manager;
    ConfigManagerComponent config(manager, rmm);
    config.ReLoadTable();
    tables = manager.Dict_Table().size();
  }
  state.counters["tables"] = static_cast<double>(tables);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

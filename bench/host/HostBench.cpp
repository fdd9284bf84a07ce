// Host stand-in figures: template instantiation, path search, bundle reads against
// plain file reads, and the allocations of tween and recorder updates and of
// switching an object off and on.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/common/AllocCounter.h"
#include "platform/host/assets/AssetBundle.h"
#include "platform/host/assets/AssetReader.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/assets/BundleWriter.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/tween/TweenManager.h"

namespace {

using namespace Host;
namespace fs = std::filesystem;

// Leaves the children arrays open while appending, and closes each one after its last entry.
std::string TwentyObjectTemplate() {
  // A root with 4 children of 4 children each, less one: 20 objects, some with a
  // component.
  std::string json = R"({"type": "SceneObject", "name": "Root", "children": [)";
  // Starts at 1 for the root, which the text already holds.
  int made = 1;
  for (int i = 0; i < 4; ++i) {
    json += i ? "," : "";
    json += R"({"name": "Branch)" + std::to_string(i) + R"(", "components": [{"type": "ParticleSystem"}], "children": [)";
    ++made;
    // The shared count cuts the last branch short: after three full branches it stands at 16, the
    // fourth branch makes 17, and three leaves bring it to 20.
    for (int k = 0; k < 4 && made < 20; ++k, ++made) {
      json += k ? "," : "";
      json += R"({"name": "Leaf)" + std::to_string(k) + R"(", "position": [1, 2, 0]})";
    }
    json += "]}";
  }
  return json + "]}";
}

void BM_InstantiateDestroy20(benchmark::State& state) {
  Engine engine;
  // Parsed once, ahead of the loop, so the timing covers building and removing the objects but not
  // reading the JSON.
  auto tpl = GameObjectTemplate::Parse(TwentyObjectTemplate(), "bench");
  // After SkipWithError the loop below does not run its body, so a wrong template yields an error
  // instead of a misleading figure.
  if (tpl->NodeCount() != 20) state.SkipWithError("template is not 20 objects");
  for (auto _ : state) {
    GameObject& go = tpl->Instantiate();
    engine.Graph().Destroy(go);
    // Collecting inside the iteration keeps destroyed objects from piling up and slowing later
    // ones.
    engine.Graph().CollectDestroyed();
  }
}
BENCHMARK(BM_InstantiateDestroy20);

void BM_FindByPath1000(benchmark::State& state) {
  Engine engine;
  // 10 roots, each with 11 children of 8 leaves: 1,000 objects; the path names the
  // last of them.
  for (int r = 0; r < 10; ++r) {
    // Each root accounts for 1 + 11 + 88 = 100 objects, so the ten make 1,000.
    GameObject& root = engine.Graph().CreateObject("root" + std::to_string(r));
    for (int c = 0; c < 11; ++c) {
      GameObject& child = engine.Graph().CreateObject("child" + std::to_string(c));
      child.GetTransform().SetParent(&root.GetTransform());
      for (int g = 0; g < 8; ++g) {
        GameObject& leaf = engine.Graph().CreateObject("leaf" + std::to_string(g));
        leaf.GetTransform().SetParent(&child.GetTransform());
      }
    }
  }
  state.counters["objects"] = static_cast<double>(engine.Graph().ObjectCount());
  // Names repeat, "child10" under every root and "leaf7" under all 110 children, so only the full
  // path singles out this object.
  for (auto _ : state) benchmark::DoNotOptimize(engine.Graph().Find("root9/child10/leaf7"));
}
BENCHMARK(BM_FindByPath1000);

// Puts the same JSON text on disk twice, as a plain file and inside a bundle, so the two read
// benchmarks decode equal content. The directory name is fixed, so only one fixture may be alive
// at a time.
struct BundleFixture {
  fs::path dir = fs::temp_directory_path() / "bench_host_bundle";
  fs::path plain = dir / "AssetPackage.json";
  std::unique_ptr<AssetBundle> bundle;
  BundleFixture() {
    fs::create_directories(dir);
    std::string text = "[";
    // The std::string in the middle is needed: two plain literals cannot be joined with +. Ids run
    // from 0 to 199, with a comma before each entry but the first.
    for (int i = 0; i < 200; ++i) text += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "AssetBundleName": "json", "AssetName": "x", "tag": 0})";
    text += "]";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before anything reads it.
    std::ofstream(plain, std::ios::binary) << text;
    BundleWriter w("json");
    w.Add("AssetPackage", "Json/AssetPackage.json", text);
    w.Write(dir / "json");
    bundle = AssetBundle::LoadFromFile(dir / "json");
  }
  // This body runs before the members are destroyed, so the bundle object still exists while its
  // directory is removed.
  ~BundleFixture() { fs::remove_all(dir); }
};

void BM_LoadAssetFromOpenBundle(benchmark::State& state) {
  BundleFixture f;
  for (auto _ : state) {
    // The bundle was opened by the fixture, so an iteration pays for the read and the decode, not
    // for opening.
    auto asset = AssetReader::Decode(AssetKind::Text, "AssetPackage", f.bundle->ReadBytes("AssetPackage"), "bench");
    benchmark::DoNotOptimize(asset);
  }
}
BENCHMARK(BM_LoadAssetFromOpenBundle);

void BM_ReadSameBytesFromPlainFile(benchmark::State& state) {
  BundleFixture f;
  for (auto _ : state) {
    // Opened anew each time, so the cost of opening and closing the file is part of this figure,
    // unlike in the bundle benchmark.
    std::ifstream in(f.plain, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto asset = AssetReader::Decode(AssetKind::Text, "AssetPackage", std::move(bytes), "bench");
    benchmark::DoNotOptimize(asset);
  }
}
BENCHMARK(BM_ReadSameBytesFromPlainFile);

void BM_TweenUpdate(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  std::vector<Transform*> targets;
  for (int i = 0; i < 100; ++i) {
    Transform& t = engine.Graph().CreateObject("t").GetTransform();
    // One pass lasts 1 s, about 63 updates of 0.016 s; without looping the tweens would be over
    // early in the run and the rest would measure nothing.
    tweens.Move(t, {1, 1, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  auto& shakeTarget = engine.Graph().CreateObject("cam").GetTransform();
  // At 0.016 s an update, a duration of 1e9 outlasts any run, so the shake stays in play
  // throughout.
  tweens.Shake(shakeTarget, 1e9f, {0.1f, 0.1f, 0}, 30, 90.0f);
  tweens.Update(0.016f, 0.016f);  // start values captured, shake points made
  // Read after the first update, so setup and first-update allocations are left out.
  const long long before = BenchAlloc::Count();
  for (auto _ : state) tweens.Update(0.016f, 0.016f);
  state.counters["allocs_per_update"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenUpdate);

void BM_RecorderUpdate(benchmark::State& state) {
  Engine engine;
  GameObject& go = engine.Graph().CreateObject("actor");
  auto data = std::make_shared<SkeletonData>();
  data->animations = {{"yidong", 0.5f, {SkeletonEvent{"step", 0.25f, 0, 0.0f, ""}}}, {"sheji", 0.2f, {}}};
  auto& anim = go.AddComponent<SkeletonAnimation>();
  anim.SetSkeletonData(data);
  int events = 0;
  // The handler captures the counter by reference, so it may only fire while this function is
  // running.
  anim.State().SetAnimation(0, "yidong", true).Event = [&](TrackEntry&, const SkeletonEvent&) { ++events; };
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.SetLoop(true);
  ps.Play();
  auto& audio = go.AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->length = 2.0f;
  audio.SetClip(clip);
  // The clip is 2 s long, 125 steps of 0.016 s, so it has to loop to stay busy for the whole run.
  audio.SetLoop(true);
  audio.Play();
  // Only the animation is stepped ahead of the baseline; anything the first particle or audio step
  // allocates is counted and spread over the iterations.
  anim.Advance(0.016f);
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    anim.Advance(0.016f);
    ps.Simulate(0.016f);
    audio.Advance(0.016f);
  }
  state.counters["allocs_per_update"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_RecorderUpdate);

// The tree has five objects and six components. Each iteration switches the root off and on again,
// ending in the state it began in.
void BM_SetActiveToggle(benchmark::State& state) {
  // A pooled effect's shape: a root with two components and three children, one
  // with a child of its own; every toggle runs the hooks of the whole tree.
  Engine engine;
  GameObject& root = engine.Graph().CreateObject("effect");
  root.AddComponent<ParticleSystem>();
  root.AddComponent<AudioSource>();
  for (int i = 0; i < 3; ++i) {
    GameObject& child = engine.Graph().CreateObject("part");
    child.GetTransform().SetParent(&root.GetTransform());
    child.AddComponent<ParticleSystem>();
    if (i == 0) {
      GameObject& leaf = engine.Graph().CreateObject("leaf");
      leaf.GetTransform().SetParent(&child.GetTransform());
      leaf.AddComponent<ParticleSystem>();
    }
  }
  root.SetActive(false);  // lists grown once
  // Leaves the root active, so the first SetActive(false) in the loop is a real change.
  root.SetActive(true);
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    root.SetActive(false);
    root.SetActive(true);
  }
  // Each iteration makes two switches, hence the factor 2: 10 allocations over 5 iterations give 1
  // per switch.
  state.counters["allocs_per_toggle"] =
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(2 * state.iterations());
}
BENCHMARK(BM_SetActiveToggle);

}  // namespace

BENCHMARK_MAIN();

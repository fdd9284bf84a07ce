/*
 * Writes asset bundles with BundleWriter, opens them from memory or disk and loads assets by name,
 * path and type. Opening checks the index, while payloads are checked when an asset is loaded, so
 * errors can surface at either stage. Synchronous opens report failure by a null result and an
 * error text, whereas a damaged payload throws. Asynchronous requests complete when the engine's
 * frame driver steps, so an Engine must exist before one is started.
 */
#include "platform/host/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host/assets/AssetBundleManifest.h"
#include "platform/host/assets/AudioClip.h"
#include "platform/host/assets/BundleWriter.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/assets/Shader.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/assets/SpriteAtlas.h"
#include "platform/host/assets/TextAsset.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Host;
using Corvane::Testing::TempFolder;
namespace fs = std::filesystem;

// The payload's type field selects the asset class. JSON without such a field, like the first
// entry, and XML are kept as plain text.
std::string SampleBundle() {
  BundleWriter w("ui");
  w.Add("AssetPackage", "Json/AssetPackage.json", R"([{"id": 1}])");
  w.Add("GameConfig", "Login/GameConfig.xml", "<GameConfig/>");
  w.Add("Panel", "UI/Panel.json", R"({"type": "SceneObject", "name": "Panel", "children": [{"name": "Label"}]})");
  // Animations may be full objects or bare names. A bare name such as idle gets the default
  // duration.
  w.Add("medal", "Skeletons/medal.json",
        R"({"type": "SkeletonData", "animations": [{"name": "win", "duration": 0.5}, "idle"], "skins": ["red"]})");
  w.Add("Atlas", "Atlas/Common.json", R"({"type": "SpriteAtlas", "texture": "page0", "sprites": ["gold", {"name": "gem", "rect": [0, 0, 64, 32]}]})");
  w.Add("ready", "Audio/ready.json", R"({"type": "AudioClip", "length": 1.5})");
  w.Add("Dissolve", "Shaders/Dissolve.json", R"({"type": "Shader", "shader": "UI/Dissolve", "floats": {"_Amount": 0}})");
  return w.WriteToMemory();
}

TEST(AssetBundleTest, TypedAssetsLoadByNameOrPath) {
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(SampleBundle(), "ui", &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("AssetPackage")->Text(), R"([{"id": 1}])");
  // An asset's path works as a key too, without the file extension.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Login/GameConfig")->Text(), "<GameConfig/>");
  // The count includes the root: Panel and its child Label.
  EXPECT_EQ(bundle->LoadAsset<GameObjectTemplate>("Panel")->NodeCount(), 2u);
  auto skel = bundle->LoadAsset<SkeletonData>("medal");
  ASSERT_TRUE(skel);
  EXPECT_FLOAT_EQ(skel->FindAnimation("win")->duration, 0.5f);
  EXPECT_FLOAT_EQ(skel->FindAnimation("idle")->duration, SkeletonData::kDefaultDuration);
  EXPECT_TRUE(skel->HasSkin("red"));
  auto atlas = bundle->LoadAsset<SpriteAtlas>("Atlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->GetSprite("gem")->rect.width, 64.0f);
  // A sprite given as a bare name takes its texture from the atlas.
  EXPECT_EQ(atlas->GetSprite("gold")->texture, "page0");
  EXPECT_FLOAT_EQ(bundle->LoadAsset<AudioClip>("ready")->length, 1.5f);
  EXPECT_EQ(bundle->LoadAsset<Shader>("Dissolve")->shaderName, "UI/Dissolve");
  // The same object again; another type or a missing name reads as none.
  EXPECT_EQ(bundle->LoadAsset("Panel"), bundle->LoadAsset("UI/Panel"));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Panel"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("nothing"), nullptr);
  // After unloading, the bundle hands out nothing, even for assets it could load before.
  bundle->Unload(false);
  EXPECT_EQ(bundle->LoadAsset("AssetPackage"), nullptr);
}

TEST(AssetBundleTest, TruncatedOrCorruptFilesGiveErrorsNamingTheBundle) {
  const std::string good = SampleBundle();
  // The cuts leave nothing, a fragment of the start, half, and all but the final byte, so losing a
  // single byte at the end must already be noticed.
  for (size_t cut : {size_t{0}, size_t{10}, good.size() / 2, good.size() - 1}) {
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromMemory(good.substr(0, cut), "ui", &error), nullptr) << cut;
    EXPECT_NE(error.find("bundle 'ui'"), std::string::npos) << error;
  }
  // A flipped byte inside a stored payload passes the open and fails the load.
  std::string bad = good;
  // The payload is stored uncompressed, so its text can be found in the raw bundle. Changing one
  // letter leaves the index intact and makes only this asset's checksum wrong.
  const size_t at = bad.find("<GameConfig/>");
  ASSERT_NE(at, std::string::npos);
  bad[at + 1] = 'X';
  std::string error;
  auto bundle = AssetBundle::LoadFromMemory(bad, "ui", &error);
  ASSERT_TRUE(bundle) << error;
  try {
    bundle->LoadAsset("GameConfig");
    FAIL() << "a bad checksum must not read";
  } catch (const HostException& e) {
    EXPECT_NE(std::string(e.what()).find("bundle 'ui'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Login/GameConfig"), std::string::npos) << e.what();
  }
  // Damage stays local: one unreadable asset must not make the rest of the bundle unusable.
  EXPECT_TRUE(bundle->LoadAsset<TextAsset>("AssetPackage")) << "other assets still load";
}

TEST(AssetBundleTest, IndexIsCheckedFieldByField) {
  // Pairs an index text with a word that the error must contain, so the message has to point at
  // the offending field and not just report a failure.
  struct Case {
    const char* index;
    const char* mentions;
  } cases[] = {
      {"not json", "not valid JSON"},
      {R"([])", "expected an object"},
      {R"({"format": 2, "assets": []})", "format"},
      {R"({"format": 1, "assets": [{"name": "a", "entry": "x", "size": -1}]})", "size"},
      {R"({"format": 1, "assets": [{"name": "a", "entry": "x", "size": 1, "kind": "movie"}]})", "kind"},
      {R"({"format": 1, "assets": [{"name": "", "entry": "x", "size": 1}]})", "name"},
      {R"({"format": 1, "assets": [{"name": "a", "entry": "x", "size": 1, "extra": 0}]})", "unknown field"},
      {R"({"format": 1, "assets": [{"name": "a", "entry": "x", "size": 1}, {"name": "a", "entry": "y", "size": 1}]})",
       "twice"},
      {R"({"format": 1, "assets": [{"name": "a", "entry": "x", "size": 1e300}]})", "size"},
  };
  for (const Case& c : cases) {
    try {
      // Parsing must throw for each entry. The second argument is the bundle name expected in the
      // message.
      BundleIndex::Parse(c.index, "b");
      ADD_FAILURE() << c.index;
    } catch (const HostException& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("bundle 'b'"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

TEST(AssetBundleTest, BadTypedPayloadFailsTheBuildOfTheBundle) {
  BundleWriter w("common");
  // Payloads of known types are parsed when added, so a mistake stops the build rather than a
  // later load.
  EXPECT_THROW(w.Add("s", "Sprites/s.json", R"({"type": "Sprite", "rect": "wide"})"), HostException);
  // The misspelt key children is reported instead of being ignored, which would silently drop the
  // child nodes.
  EXPECT_THROW(w.Add("t", "UI/t.json", R"({"type": "SceneObject", "childs": []})"), HostException);
  EXPECT_NO_THROW(w.Add("table", "Json/t.json", R"({"type": "ColorAsset", "anything": 1})")) << "other types are text";
}

TEST(AssetBundleTest, AsyncOpenFinishesInALaterFrame) {
  // The engine comes first because requests are finished by its driver.
  Engine engine;
  TempFolder folder("host");
  const fs::path file = folder / "host_test_bundle_ui";
  {
    // The inner scope closes the stream, which flushes it, so the whole bundle is on disk before
    // the request starts.
    std::ofstream out(file, std::ios::binary);
    out << SampleBundle();
  }
  auto request = AssetBundle::LoadFromFileAsync(file);
  // The request is not done in the frame that starts it, even for a small file. Callers must wait
  // for a later step before taking the result.
  EXPECT_FALSE(request->IsDone());
  engine.Driver().Step(0.02f);
  ASSERT_TRUE(request->IsDone());
  auto bundle = request->TakeBundle();
  ASSERT_TRUE(bundle) << request->Error();
  // The bundle is named after its file.
  EXPECT_EQ(bundle->Name(), "host_test_bundle_ui");
  auto load = bundle->LoadAssetAsync("Panel");
  EXPECT_FALSE(load->IsDone());
  // The asset reads as null until the request is done, so a null here does not mean failure.
  EXPECT_EQ(load->GetAsset(), nullptr);
  bundle.reset();  // the request keeps what it read
  engine.Driver().Step(0.02f);
  ASSERT_TRUE(load->IsDone());
  EXPECT_TRUE(std::dynamic_pointer_cast<GameObjectTemplate>(load->GetAsset()));
  auto missing = AssetBundle::LoadFromFileAsync(file.string() + "_missing");
  engine.Driver().Step(0.02f);
  EXPECT_TRUE(missing->IsDone());
  // A missing file still completes the request. Callers must check the bundle and read Error,
  // since nothing is thrown.
  EXPECT_EQ(missing->TakeBundle(), nullptr);
  EXPECT_NE(missing->Error().find("_missing"), std::string::npos);
}

TEST(AssetBundleTest, ManifestListsEveryBundlesDependencies) {
  BundleWriter w("Android");
  // Maps each bundle to the bundles it depends on, including those that have no dependencies.
  w.AddManifest({{"ui", {"common"}}, {"game1", {"common", "skin"}}, {"common", {}}});
  auto bundle = AssetBundle::LoadFromMemory(w.WriteToMemory(), "Android");
  ASSERT_TRUE(bundle);
  auto manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllDependencies("game1"), (std::vector<std::string>{"common", "skin"}));
  // An unknown bundle gives an empty list, the same as one without dependencies, so this cannot be
  // used to test whether a bundle exists.
  EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
  EXPECT_EQ(manifest->GetAllAssetBundles().size(), 3u);
}

// The bundles the build makes from the sample content: each opens and every asset
// in it loads.
TEST(AssetBundleTest, SampleBundlesBuiltAtBuildTimeAllLoad) {
  const char* binary = std::getenv("CORVANE_BINARY_DIR");
  // The variable may be unset, and a path must not be built from a null pointer, so the current
  // folder is the fallback.
  const fs::path dir = fs::path(binary != nullptr ? binary : ".") / "data" / "bundles";
  // The bundles are produced by a separate build step. Without them the test is skipped, so a skip
  // means that nothing was checked.
  if (!fs::exists(dir / "Android")) GTEST_SKIP() << "no sample bundles in " << dir;
  auto manifestBundle = AssetBundle::LoadFromFile(dir / "Android");
  ASSERT_TRUE(manifestBundle);
  auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllDependencies("game1"), (std::vector<std::string>{"common", "skin"}));
  // Names in the manifest double as file names in the same folder, so a listed bundle that was not
  // built fails here.
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(dir / name, &error);
    ASSERT_TRUE(bundle) << error;
    for (const std::string& asset : bundle->GetAllAssetNames()) EXPECT_TRUE(bundle->LoadAsset(asset)) << name << ": " << asset;
  }
}

}  // namespace

/*
 * Tests asset loading by id and by path, caching, idle expiry, the timed release of unused assets
 * and the parsing of the asset table. The fixture joins a resource manager to a fake host and a
 * fake clock; tests drive both and then read the host's counters or the manager's cache. Init has
 * to run before a load by id, because ids are resolved through the asset table. The last two tests
 * swap in real engine parts, one for garbage collection and one for awaiting a load inside a host
 * routine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "FakeAssetHost.h"
#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "services/resources/HostAssetLayer.h"
#include "services/resources/HostRoutineBridge.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "tests/support/FakeClock.h"

using namespace Corvane;
using namespace std::chrono_literals;
using Corvane::Testing::FakeAssetHost;
using Corvane::Testing::FakeClock;

namespace {

class SpriteAsset : public Host::AssetOf<SpriteAsset> {};

// Id 4 points at a path that SetUp never adds to the host, which gives the tests a valid row whose
// resource is missing. Ids 2, 5 and 6 are left out so that ranges have gaps to skip.
const char* kTable = R"([
  {"id":1,"AssetBundleName":"common","AssetName":"gold","ResourceName":"Sprites/gold","des":"","tag":1},
  {"id":3,"AssetBundleName":"common","AssetName":"note","ResourceName":"Texts/note","des":"","tag":3},
  {"id":4,"AssetBundleName":"common","AssetName":"missing","ResourceName":"Nowhere/missing","des":"","tag":1},
  {"id":7,"AssetBundleName":"audio","AssetName":"beep","ResourceName":"Audio/beep","des":"","tag":3}
])";

struct ResourcesFixture : ::testing::Test {
  // The test keeps its own handle on the host it gives to the manager, so it can add resources and
  // read call counts while the manager is using it.
  std::shared_ptr<FakeAssetHost> host = std::make_shared<FakeAssetHost>();
  // Declared before rmm because members are initialised in declaration order and rmm takes the
  // clock in its constructor.
  FakeClock clock;
  ResourcesManagerMoudle rmm{clock};

  // Init is left to the tests; the asset table must already be in the host when it runs.
  void SetUp() override {
    rmm.SetAssetHost(host);
    host->AddText("Json/AssetPackage", kTable);
    host->resources["Sprites/gold"] = std::make_shared<SpriteAsset>();
    host->AddText("Texts/note", "hello");
    host->AddText("Audio/beep", "beep");
  }

  // Returns a fixed text when nothing is thrown, so a missing exception shows up as a failed
  // string comparison.
  std::string ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }

  // Moves the clock and the manager's update by the same step, clock first, so that Update already
  // sees the new time.
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(seconds)));
      rmm.Update(seconds, seconds);
    }
  }
};

}  // namespace

TEST_F(ResourcesFixture, LoadsByIdWithTypeCheckAndReportsUnknownIds) {
  rmm.Init();
  EXPECT_NE(rmm.LoadAssetById<SpriteAsset>(1), nullptr);
  EXPECT_EQ(rmm.LoadAssetById<TextAsset>(1), nullptr);  // a sprite, not a text
  EXPECT_EQ(rmm.LoadAssetById<TextAsset>(3)->Text(), "hello");
  EXPECT_EQ(ErrorOf([&] { rmm.LoadAssetById<TextAsset>(99); }), "Asset id99");
  // An unknown id fails with the same message in bundle mode, although this fixture sets up no
  // bundles.
  EXPECT_EQ(ErrorOf([&] { rmm.LoadAssetById<TextAsset>(99, Asset_Mode::AssetBundle); }), "Asset id99");
  auto clone = rmm.LoadAssetByIdClone<TextAsset>(3);
  EXPECT_NE(clone, rmm.LoadAssetById<TextAsset>(3));
  EXPECT_EQ(clone->Text(), "hello");
}

TEST_F(ResourcesFixture, MissingResourceIsAskedForAgainAndNeverCached) {
  rmm.Init();
  // Read after Init, so that loads made by Init itself do not count towards the two expected
  // below.
  int before = host->resourceLoads;
  EXPECT_EQ(rmm.LoadAssetById<SpriteAsset>(4), nullptr);
  EXPECT_EQ(rmm.LoadAssetById<SpriteAsset>(4), nullptr);
  EXPECT_EQ(host->resourceLoads - before, 2);
  EXPECT_FALSE(rmm.IsResourceCached("Nowhere/missing"));
  EXPECT_EQ(ErrorOf([&] { rmm.ReadTextFile("Nowhere/missing"); }), "ReadTextFile not find Nowhere/missing");
}

TEST_F(ResourcesFixture, RangesVisitOnlyHeldIdsAscending) {
  rmm.Init();
  std::vector<int> tagged;
  for (auto* item : rmm.GetAssetPackage().GetTagByRange(0, 10, 3)) tagged.push_back(item->id);
  // Ids 1 and 4 are inside the range but carry tag 1, so 3 and 7 remain.
  EXPECT_EQ(tagged, (std::vector<int>{3, 7}));
  EXPECT_TRUE(rmm.GetAssetPackage().GetTagByRange(5, 6, 3).empty());
  // The range also covers id 4, whose resource the host lacks; that gap must not keep id 7 from
  // being cached.
  rmm.PreLoadRange<TextAsset>(2, 8);
  EXPECT_TRUE(rmm.IsResourceCached("Texts/note"));
  EXPECT_TRUE(rmm.IsResourceCached("Audio/beep"));
}

TEST_F(ResourcesFixture, IdleResourcesExpireAfterSixtySecondsOnlyInAutomaticDetection) {
  rmm.Init();
  rmm.LoadAssetById<TextAsset>(3);
  Frames(59, 1.0f);
  rmm.LoadAssetById<TextAsset>(3);  // used again: the idle time starts over
  // The second load came at 59 s, so at 118 s the entry has been idle for 59 s and stays. The
  // single frame after this brings it to 60 s, which is already enough to drop it.
  Frames(59, 1.0f);
  EXPECT_TRUE(rmm.IsResourceCached("Texts/note"));
  Frames(1, 1.0f);
  EXPECT_FALSE(rmm.IsResourceCached("Texts/note"));

  // A fresh load after expiry goes back to the host.
  int before = host->resourceLoads;
  rmm.LoadAssetById<TextAsset>(3);
  EXPECT_EQ(host->resourceLoads - before, 1);

  rmm.Set_Asset_Detect(EAsset_Detect::Asset_Manual);
  EXPECT_FALSE(host->gcEnabled);
  // Read after the switch, because changing the detection mode can itself release assets.
  int unloads = host->unloadUnusedCalls;
  Frames(200, 1.0f);
  EXPECT_TRUE(rmm.IsResourceCached("Texts/note"));
  EXPECT_EQ(host->unloadUnusedCalls, unloads);  // neither timer acts

  rmm.Set_Asset_Detect(EAsset_Detect::Asset_Auto);
  EXPECT_TRUE(host->gcEnabled);
  EXPECT_EQ(host->unloadUnusedCalls, unloads + 1);  // released at once
  // The entry has been idle for more than 200 s by now, so the first automatic update drops it.
  Frames(1, 1.0f);
  EXPECT_FALSE(rmm.IsResourceCached("Texts/note"));
}

TEST_F(ResourcesFixture, TheSixtySecondReleaseFiresOncePerUpdate) {
  rmm.Init();
  int unloads = host->unloadUnusedCalls;
  // The fake clock stands still here, so this timer runs on the seconds passed to Update. Of 150
  // s, one release uses up 60 and leaves 90, enough for the zero-length update to release again
  // and leave 30.
  rmm.Update(150.0f, 150.0f);  // one long frame: one release, the rest kept
  EXPECT_EQ(host->unloadUnusedCalls, unloads + 1);
  rmm.Update(0.0f, 0.0f);
  EXPECT_EQ(host->unloadUnusedCalls, unloads + 2);
}

TEST_F(ResourcesFixture, AsynchronousResourceLoadEndsWithTheCallback) {
  rmm.Init();
  std::shared_ptr<TextAsset> got;
  int calls = 0;
  auto routine = rmm.LoadResourcesAssetAsync<TextAsset>("Texts/note", [&](const std::shared_ptr<TextAsset>& t) {
    got = t;
    ++calls;
  });
  RunToEnd(*routine);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(rmm.IsResourceCached("Texts/note"));
  // Starts out non-null, so the null check at the end proves that the callback ran and was given
  // null for the mismatched type.
  std::shared_ptr<SpriteAsset> wrong = std::make_shared<SpriteAsset>();
  auto typed = rmm.LoadResourcesAssetAsync<SpriteAsset>("Texts/note", [&](const std::shared_ptr<SpriteAsset>& s) { wrong = s; });
  RunToEnd(*typed);
  EXPECT_EQ(wrong, nullptr);
}

// Rows are counted from 0. A refused row is reported with its id as written, or with ? when the
// row is not an object; a repeat names both the later row and the one that first held the id.
TEST(AssetPackage, RefusesBadRowsAndRepeatedIdsWithPositions) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"([{"id":"x","tag":0}])", "AssetPackage: row 0 (id x) refused"},
      {R"([{"id":1,"tag":"x"}])", "AssetPackage: row 0 (id 1) refused"},
      {R"([7])", "AssetPackage: row 0 (id ?) refused"},
      {R"([{"id":2,"tag":0},{"id":3,"tag":0},{"id":2,"tag":1}])", "AssetPackage: row 2 repeats id 2 of row 0"},
      // A row without an id is id 0, so it collides with an explicit 0 or another such row.
      {R"([{"id":0,"tag":0},{"AssetName":"x","tag":0}])", "AssetPackage: row 1 repeats id 0 of row 0"},
      {R"([{"tag":0},{"id":1,"tag":0},{"tag":1}])", "AssetPackage: row 2 repeats id 0 of row 0"},
      {R"({"id":2})", "AssetPackage is not a JSON array"},
  };
  for (const auto& c : cases) {
    AssetPackage table;
    try {
      table.LoadAssetFromJson(c.text);
      // Reached when bad text is accepted. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << c.text;
    } catch (const CorvaneException& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  AssetPackage table;
  table.LoadAssetFromJson(R"([{"tag":0,"id":5,"extra":1}])");  // any member order, extras ignored
  EXPECT_NE(table.Find(5), nullptr);
  EXPECT_FALSE(table.Find(5)->AssetName.has_value());
}

TEST(AssetPackage, RowWithoutIdIsIdZero) {
  AssetPackage table;
  table.LoadAssetFromJson(R"([{"AssetBundleName":"common","AssetName":"Fade","tag":0},{"id":1,"tag":0}])");
  ASSERT_NE(table.Find(0), nullptr);
  EXPECT_EQ(table.Find(0)->AssetName, "Fade");
  EXPECT_EQ(table.Dict_Assets().size(), 2u);
}

// The host asset layer hands the switch and the collections to the host application.
TEST(HostAssetLayerGc, ManualDetectionTurnsTheCollectorOffAndEachReleaseCollects) {
  Host::Engine engine;
  Host::Application& app = engine.App();
  ResourcesManagerMoudle rmm;
  rmm.SetAssetHost(std::make_shared<HostAssetLayer>());
  // The collection count is compared with this starting value, so collections made earlier do not
  // matter.
  const int before = app.CollectionCount();
  rmm.Set_Asset_Detect(EAsset_Detect::Asset_Manual);
  EXPECT_FALSE(app.GarbageCollectorEnabled());
  EXPECT_EQ(app.CollectionCount(), before + 1);  // released and collected before the switch
  rmm.Set_Asset_Detect(EAsset_Detect::Asset_Auto);
  EXPECT_TRUE(app.GarbageCollectorEnabled());
  EXPECT_EQ(app.CollectionCount(), before + 2);
}

// A host routine waits for a background load the way the start-up tasks do.
TEST_F(ResourcesFixture, AHostRoutineAwaitsABackgroundLoad) {
  Host::Engine engine;
  rmm.Init();
  host->asyncPolls = 3;
  std::shared_ptr<TextAsset> got;
  bool after = false;
  // The closure needs a name that outlives the routine: a coroutine lambda reaches its captures
  // through the closure object, so a temporary would leave them dangling after the first
  // suspension.
  auto waiter = [&]() -> Host::Routine {
    co_await HostRoutineBridge::Await(
        rmm.LoadResourcesAssetAsync<TextAsset>("Texts/note", [&](const std::shared_ptr<TextAsset>& t) { got = t; }));
    after = got != nullptr;
  };
  Host::RoutineId id = engine.Routines().Start(waiter());
  // The load must still be pending here, otherwise the test would not show that the routine really
  // waits.
  EXPECT_FALSE(after);
  // The frame limit turns a routine that never finishes into a failed expectation instead of a
  // hang.
  for (int frame = 0; frame < 10 && engine.Routines().IsRunning(id); ++frame) engine.Driver().Step(1 / 30.0f);
  EXPECT_TRUE(after);
  EXPECT_FALSE(engine.Routines().IsRunning(id));
}

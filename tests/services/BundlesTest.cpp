/*
 * Drives the resources module against an in-memory asset host and checks that reference counts,
 * recorded dependency lists and open host bundles change together. The fixture registers the
 * manifest and the bundles first, then calls Init, which opens the manifest and the table bundle.
 * Tests load and release bundles by name and read the counts back; loading a bundle also counts
 * its dependencies. Failures arrive as exceptions whose text is compared, and asynchronous loads
 * are routines that the test steps to their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeAssetHost.h"
#include "framework/CorvaneException.h"
#include "services/resources/ResourcesManagerMoudle.h"

using namespace Corvane;
using Corvane::Testing::FakeAssetHost;

namespace {

// Bundles A and B depend on C; D depends on C and E; the manifest is "Android".
struct BundlesFixture : ::testing::Test {
  // Shared with the module, so a test can remove a bundle file or read the number of open bundles
  // while the module is using the host.
  std::shared_ptr<FakeAssetHost> host = std::make_shared<FakeAssetHost>();
  ResourcesManagerMoudle rmm;

  void SetUp() override {
    rmm.SetAssetHost(host);
    rmm.SetPersistentDataPath("/data");
    rmm.SetAsset_Mode(Asset_Mode::AssetBundle);
    host->AddManifest("/data/Android", {{"A", {"C"}}, {"B", {"C"}}, {"D", {"C", "E"}}, {"F", {"missing"}}});
    // The package table maps id 1 to asset "a" in bundle A, which is how LoadAssetById finds its
    // text.
    host->AddBundle("/data/json", {{"AssetPackage", std::make_shared<TextAsset>(
                                                        R"([{"id":1,"AssetBundleName":"A","AssetName":"a","tag":0}])")}});
    host->AddBundle("/data/A", {{"a", std::make_shared<TextAsset>("in A")}});
    host->AddBundle("/data/B");
    host->AddBundle("/data/C");
    host->AddBundle("/data/D");
    host->AddBundle("/data/F");
    rmm.Init();
  }

  // Only CorvaneException is turned into text; an exception of another type escapes and fails the
  // test.
  std::string ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const CorvaneException& e) {
      return e.what();
    }
    return "no error";
  }
  // A bundle without an entry counts as 0, so released bundles can be listed next to loaded ones.
  std::vector<int> Counts(std::initializer_list<const char*> names) {
    std::vector<int> counts;
    for (auto* n : names) counts.push_back(rmm.ReferencedCount(n));
    return counts;
  }
};

}  // namespace

TEST_F(BundlesFixture, InitOpensTheManifestAndTheTableBundle) {
  EXPECT_EQ(rmm.BaseDownloadingURL(), "/data/");
  EXPECT_EQ(Counts({"Android", "json"}), (std::vector<int>{1, 1}));
  EXPECT_EQ(rmm.LoadAssetById<TextAsset>(1)->Text(), "in A");
}

TEST_F(BundlesFixture, DependencyCountsFollowLoadsAndReleases) {
  rmm.LoadAssetBundleDirectly("C");
  rmm.LoadAssetBundleDirectly("A");
  // C has one reference from its own load and one as a dependency of A. Releasing A takes back
  // just the second, so C goes from 2 to 1 and stays open.
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{1, 2}));
  rmm.LoadAssetBundleDirectly("A");  // already loaded: no count changes
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{1, 2}));
  rmm.UnloadAssetBundle("A");
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{0, 1}));
  EXPECT_FALSE(rmm.HasBundleEntry("A"));
  EXPECT_EQ(rmm.RecordedDependencies("A"), nullptr);

  rmm.UnloadAssetBundle("never-loaded");  // no effect
  EXPECT_EQ(rmm.ReferencedCount("C"), 1);
}

TEST_F(BundlesFixture, ReleasingASharedBundleStillReleasesItsDependenciesOnce) {
  rmm.LoadAssetBundleDirectly("A");
  rmm.LoadAssetBundleDirectly("B");
  EXPECT_EQ(rmm.ReferencedCount("C"), 2);
  // Count 2 on A (a second reference from a dependant, simulated here).
  rmm.AddBundleReference("A");
  // A drops from 2 to 1 and stays loaded, yet its dependency list is released at this first call:
  // C goes from 2 to 1, and the list is gone, so a later release of A can't take from C again.
  rmm.UnloadAssetBundle("A");
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{1, 1}));
  EXPECT_EQ(rmm.RecordedDependencies("A"), nullptr);
}

TEST_F(BundlesFixture, AFailedLoadRollsBackCountsAndTheDependencyList) {
  rmm.LoadAssetBundleDirectly("C");
  host->bundleFiles.erase("/data/E");
  int open = host->openBundles;
  // C is a dependency of D too, so its count is back at 1 only if the failed load undid whatever
  // it had added.
  EXPECT_EQ(ErrorOf([&] { rmm.LoadAssetBundleDirectly("D"); }), "ab Null");
  EXPECT_EQ(rmm.ReferencedCount("C"), 1);
  EXPECT_EQ(rmm.RecordedDependencies("D"), nullptr);
  EXPECT_EQ(host->openBundles, open);

  host->bundleFiles.erase("/data/A");
  EXPECT_EQ(ErrorOf([&] { rmm.LoadAssetBundleDirectly("A"); }), "ab Null/data/A");
  EXPECT_EQ(rmm.ReferencedCount("C"), 1);
  EXPECT_EQ(rmm.RecordedDependencies("A"), nullptr);
  EXPECT_FALSE(rmm.HasBundleEntry("A"));
}

TEST_F(BundlesFixture, AReleasedDependencyIsReopenedWithoutCountingTwice) {
  rmm.LoadAssetBundleDirectly("A");
  rmm.UnloadAssetBundleInternal("C");  // released directly while A stays
  // A still has its entry, but it is not handed out as loaded while a dependency is closed.
  // Loading it again reopens C and leaves A at 1, so one release brings both to 0.
  EXPECT_EQ(rmm.GetLoadedAssetBundle("A"), nullptr);
  rmm.LoadAssetBundleDirectly("A");
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{1, 1}));
  rmm.UnloadAssetBundle("A");
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{0, 0}));
}

TEST_F(BundlesFixture, AsynchronousLoadCountsLikeTheSynchronousOne) {
  std::shared_ptr<IHostBundle> got;
  rmm.LoadAssetBundleDirectly("C");
  auto routine = rmm.LoadAssetBundleAsync("A", [&](const std::shared_ptr<IHostBundle>& b) { got = b; });
  // More than two steps show that the opens are spread over several calls and not done in the
  // first.
  EXPECT_GT(RunToEnd(*routine), 2);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->BundleName(), "/data/A");
  EXPECT_EQ(Counts({"A", "C"}), (std::vector<int>{1, 2}));
  ASSERT_NE(rmm.RecordedDependencies("A"), nullptr);

  // Loaded already (like "json" after init): completes without a new reference.
  int calls = 0;
  auto again = rmm.LoadAssetBundleAsync("json", [&](const std::shared_ptr<IHostBundle>&) { ++calls; });
  EXPECT_EQ(RunToEnd(*again), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rmm.ReferencedCount("json"), 1);
}

TEST_F(BundlesFixture, AFailedAsynchronousOpenFailsTheRoutineAndRollsBack) {
  rmm.LoadAssetBundleDirectly("C");
  int open = host->openBundles;
  bool called = false;
  auto routine = rmm.LoadAssetBundleAsync("F", [&](const std::shared_ptr<IHostBundle>&) { called = true; });
  EXPECT_EQ(ErrorOf([&] { RunToEnd(*routine); }), "ab Null/data/missing");
  EXPECT_FALSE(called);
  EXPECT_FALSE(rmm.HasBundleEntry("F"));
  EXPECT_EQ(rmm.RecordedDependencies("F"), nullptr);
  EXPECT_EQ(host->openBundles, open);
  // After the exception the routine is finished, and stepping it again neither resumes nor repeats
  // the load.
  EXPECT_FALSE(routine->MoveNext());
}

TEST_F(BundlesFixture, ABundleOpenedTwiceIsEnteredOnce) {
  auto first = rmm.LoadAssetBundleAsync("B", nullptr);
  first->MoveNext();                 // background opens started
  rmm.LoadAssetBundleDirectly("B");  // a synchronous load gets there first
  RunToEnd(*first);
  // Both loads count, one reference each, although the host bundle is opened once.
  EXPECT_EQ(rmm.ReferencedCount("B"), 2);
  EXPECT_EQ(host->openBundles, 4);  // Android, json, B and C, each once
}

TEST_F(BundlesFixture, NoBundleExpiresByTime) {
  rmm.LoadAssetBundleDirectly("A");
  // 500 updates of one second each.
  for (int i = 0; i < 500; ++i) rmm.Update(1.0f, 1.0f);
  EXPECT_EQ(rmm.ReferencedCount("A"), 1);
}

TEST_F(BundlesFixture, ManifestErrorsAndShutdown) {
  ResourcesManagerMoudle other;
  auto bare = std::make_shared<FakeAssetHost>();
  other.SetAssetHost(bare);
  other.SetPersistentDataPath("/x");
  other.SetAsset_Mode(Asset_Mode::AssetBundle);
  EXPECT_EQ(ErrorOf([&] { other.Init(); }), "ab Null");
  bare->AddBundle("/x/Android");
  // The bundle now opens but holds no manifest. No open bundle may remain after the failure, so
  // Init has to close it again.
  EXPECT_EQ(ErrorOf([&] { other.Init(); }), "AssetBundleManifest");
  EXPECT_EQ(bare->openBundles, 0);

  rmm.LoadAssetBundleDirectly("A");
  rmm.Shutdown();
  EXPECT_FALSE(rmm.HasBundleEntry("A"));
  EXPECT_EQ(host->openBundles, 0);
}

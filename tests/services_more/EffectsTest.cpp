/*
 * Checks pooled visual effects on a test host. A cache builds one pool per effect id and kind, a
 * pool hands out copies that start switched off, and a finished copy goes back to its pool. The
 * fixture maps ids to asset paths and registers inline templates for two of them. Tests move time
 * themselves, by stepping the frame driver or advancing a skeleton, so an effect ends at a known
 * point. Later tests cover the parts around the pools: an effect that destroys itself, wrapping
 * components, the recycle factory and timed smoke.
 */
#include <gtest/gtest.h>

#include "ServicesHost.h"
#include "framework/CorvaneException.h"
#include "platform/host/present/AnimationState.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/scene/Transform.h"
#include "platform/host/present/Vibration.h"
#include "services/effects/EffectManagerComponent.h"
#include "services/effects/EftCache.h"
#include "services/effects/MeshOrder.h"
#include "services/effects/PtcEftBaseRecycleObjFty.h"
#include "services/effects/PtcEftShow_AutoDel.h"
#include "services/effects/Smoke_AutoGenEft.h"
#include "services/effects/SpriteEffectBase.h"

using namespace Corvane;

namespace {

// All three ids get a row in the asset table, but the fixture registers no resource for kMissing.
// It therefore fails for a different reason than an id such as 7777, which has no row.
constexpr int kSpark = 11016, kBurst = 11017, kMissing = 11099;

class Effects : public ::testing::Test {
 protected:
  ServicesHost host{{{kSpark, "Effects/spark"}, {kBurst, "Effects/burst"}, {kMissing, "Effects/missing"}}};
  std::shared_ptr<Host::SkeletonData> skeleton = std::make_shared<Host::SkeletonData>();

  void SetUp() override {
    // One play ends by about 0.75 s: 0.5 of emission plus 0.25 for the last particle to die.
    host.assets->resources["Effects/spark"] = Host::GameObjectTemplate::Parse(
        R"({"name": "spark", "components": [{"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.25,
            "playOnAwake": false}]})",
        "spark");
    // The template carries no skeleton data, so a test that plays burst must first give the copy
    // the fixture's skeleton, whose one animation lasts 0.5 s.
    host.assets->resources["Effects/burst"] = Host::GameObjectTemplate::Parse(
        R"({"name": "burst", "components": [{"type": "SkeletonAnimation"}]})", "burst");
    skeleton->animations.push_back({"animation", 0.5f, {}});
  }
  // Each step is 0.1 s of game time, so Frames(12) runs 1.2 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.engine.Driver().Step(0.1f);
  }
  // Lists the pool's copies in child order, whether playing or not. An entry is null if the child
  // has no PtcEftShow.
  static std::vector<PtcEftShow*> Copies(const PtcEftCache& node) {
    std::vector<PtcEftShow*> out;
    const Host::Transform& t = node.GoEftCache()->GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) out.push_back(t.GetChild(i).GetGameObject().GetComponent<PtcEftShow>());
    return out;
  }
};

}  // namespace

TEST_F(Effects, APoolMakesAllItsCopiesOnceSwitchedOffAndNamedAfterTheAsset) {
  // The first number is how many copies a pool makes up front, the second how many it adds when
  // none is free.
  EftCache cache(40, 4);
  PtcEftCache& node = cache.GetPtcEftCache(kSpark);
  EXPECT_EQ(&cache.GetPtcEftCache(kSpark), &node);
  EXPECT_EQ(node.GoEftCache()->Name(), "PtcEftCache-11016");
  EXPECT_EQ(node.GoEftCache()->GetTransform().Parent(), &cache.GoEftCache().GetTransform());
  EXPECT_EQ(cache.GoEftCache().Name(), "EftCache");
  const auto copies = Copies(node);
  ASSERT_EQ(copies.size(), 40u);
  for (auto* show : copies) {
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->GetGameObject().ActiveSelf());
  }
  AnimEftCache& anim = cache.GetAnimEftCache(kSpark);
  // The two pool types are cast to their common base so that their addresses can be compared. One
  // id must give two separate pools, one for each kind.
  EXPECT_NE(static_cast<CNodeBehaviour*>(&anim), static_cast<CNodeBehaviour*>(&node));
  EXPECT_EQ(anim.GoEftCache()->Name(), "AnimEftCache-11016");
}

TEST_F(Effects, PoolsGrowWhenExhaustedAndReuseCopiesInTheOrderTheyCameBack) {
  EftCache cache(40, 4);
  PtcEftCache& node = cache.GetPtcEftCache(kSpark);
  std::vector<PtcEftShow*> played;
  // The first 40 plays use up the initial copies; the 41st finds none free and adds 4, which makes
  // 44 with 3 still unused.
  for (int i = 0; i < 41; ++i) played.push_back(node.PlayEftShow({1, 2, 0}));
  const auto copies = Copies(node);
  ASSERT_EQ(copies.size(), 44u);
  // Finish in reverse order of play.
  for (auto it = played.rbegin(); it != played.rend(); ++it) (*it)->PlayEftFinish();
  EXPECT_EQ(node.Pool().FreeCount(), 44u);
  // Free copies queue first in, first out. Copies 41 to 43 were free before anything finished, so
  // they come first. Next is play 40, the first to finish in the reversed loop, then 39.
  for (int i = 41; i < 44; ++i) EXPECT_EQ(node.PlayEftShow({}), copies[i]) << i;
  EXPECT_EQ(node.PlayEftShow({}), played.back());
  EXPECT_EQ(node.PlayEftShow({}), played[39]);
}

TEST_F(Effects, AParticleShowFinishesByItselfSwitchedOffBeforeItsListenersRun) {
  EftCache cache(2, 1);
  cache.Init();
  PtcEftCache& node = cache.GetPtcEftCache(kSpark);
  PtcEftShow* show = node.PlayEftShow({3, 4, 0});
  EXPECT_TRUE(show->GetGameObject().ActiveSelf());
  EXPECT_EQ(show->GetTransform().Position().x, 3.0f);
  bool wasOff = false;
  int finishes = 0;
  // Add and Remove take the handler's address, so it needs a named variable that outlives the
  // registration.
  EftEvent<PtcEftShow*>::Handler listener = [&](PtcEftShow* s) {
    wasOff = !s->GetGameObject().ActiveSelf();
    ++finishes;
  };
  show->Evt_Finish.Add(&listener);
  // 1.2 s is past the 0.75 s end, so the show has to finish without a call to PlayEftFinish. A
  // free count of 2 also shows the copy was handed back once, as a second return would give 3.
  Frames(12);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(wasOff);
  EXPECT_EQ(node.Pool().FreeCount(), 2u);
  show->Evt_Finish.Remove(&listener);
}

TEST_F(Effects, StartEventsSeeThePositionBeforeForParticlesAndAfterForSkeletons) {
  EftCache cache(1, 1);
  PtcEftCache& ptc = cache.GetPtcEftCache(kSpark);
  // Neither the old position 0 nor the requested 5, so a handler that did not run cannot pass for
  // one that did.
  float seenPtc = -1;
  EftEvent<PtcEftShow*>::Handler onPtc = [&](PtcEftShow* s) { seenPtc = s->GetTransform().Position().x; };
  // With a single copy in the pool, the child listened to here is sure to be the one played next.
  Copies(ptc)[0]->Evt_Start.Add(&onPtc);
  ptc.PlayEftShow({5, 0, 0});
  EXPECT_EQ(seenPtc, 0.0f);

  AnimEftCache& anim = cache.GetAnimEftCache(kBurst);
  AnimEftShow* copy = anim.GoEftCache()->GetTransform().GetChild(0).GetGameObject().GetComponent<AnimEftShow>();
  copy->SkeletonAnimation()->SetSkeletonData(skeleton);
  float seenAnim = -1;
  EftEvent<AnimEftShow*>::Handler onAnim = [&](AnimEftShow* s) { seenAnim = s->GetTransform().Position().x; };
  copy->Evt_Start.Add(&onAnim);
  anim.PlayEftShow({5, 0, 0}, "animation");
  EXPECT_EQ(seenAnim, 5.0f);
}

TEST_F(Effects, ASkeletalShowFinishesOncePerPlay) {
  EftCache cache(1, 1);
  AnimEftCache& anim = cache.GetAnimEftCache(kBurst);
  AnimEftShow* copy = anim.GoEftCache()->GetTransform().GetChild(0).GetGameObject().GetComponent<AnimEftShow>();
  copy->SkeletonAnimation()->SetSkeletonData(skeleton);
  int finishes = 0;
  EftEvent<AnimEftShow*>::Handler count = [&](AnimEftShow*) { ++finishes; };
  copy->Evt_Finish.Add(&count);
  for (int play = 1; play <= 2; ++play) {
    // The pool holds one copy, so both rounds replay the same object and its finish must be armed
    // again for the second.
    EXPECT_EQ(anim.PlayEftShow({}, "animation"), copy);
    copy->SetActive(true);
    // The first 0.6 s passes the 0.5 s end and finishes the show. The second advance must not
    // finish it again: the count stays equal to the round, and one free copy does not become two.
    copy->SkeletonAnimation()->Advance(0.6f);
    copy->SkeletonAnimation()->Advance(0.6f);
    EXPECT_EQ(finishes, play);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(anim.Pool().FreeCount(), 1u);
  }
}

TEST_F(Effects, ShuttingTheCacheRemovesEveryCopy) {
  EftCache cache(3, 1);
  cache.GetPtcEftCache(kSpark).PlayEftShow({});
  cache.GetAnimEftCache(kBurst);
  // Read again after Shut, which only marks the root destroyed; the reference must not be used
  // once CollectDestroyed has run.
  Host::GameObject& root = cache.GoEftCache();
  cache.Shut();
  EXPECT_TRUE(root.IsDestroyed());
  host.engine.Graph().CollectDestroyed();
  EXPECT_EQ(Host::GameObject::Find("PtcEftCache-11016"), nullptr);
  EXPECT_EQ(Host::GameObject::Find("spark"), nullptr);
}

TEST_F(Effects, BadCapacitiesAndAssetsAreErrorsAndLeaveNoNode) {
  EXPECT_ANY_THROW(EftCache(0, 1));
  EXPECT_ANY_THROW(EftCache(1, 0));
  EftCache cache(2, 1);
  EXPECT_THROW(cache.GetPtcEftCache(7777), CorvaneException);      // not in the table
  EXPECT_THROW(cache.GetPtcEftCache(kMissing), CorvaneException);  // not a scene object
  // A failed request must leave no half-built pool under the root. The same id has to work later,
  // once a template is registered for it.
  EXPECT_EQ(cache.GoEftCache().GetTransform().ChildCount(), 0u);
  host.assets->resources["Effects/missing"] = host.assets->resources["Effects/spark"];
  EXPECT_EQ(Copies(cache.GetPtcEftCache(kMissing)).size(), 2u);
}

TEST_F(Effects, ASelfDestroyingEffectLandsRelativeToItsParentAndRemovesItself) {
  Host::GameObject& parent = Host::GameObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  Host::GameObject& go = Host::GameObject::Create("once");
  go.GetTransform().SetParent(&parent.GetTransform());
  auto& ps = go.AddComponent<Host::ParticleSystem>();
  ps.SetPlayOnAwake(false);
  ps.SetDuration(0.2f);
  ps.SetStartLifetime(0.1f);
  auto& eft = go.AddComponent<PtcEftShow_AutoDel>();
  eft.PlayEft({1, 0, 0});
  // PlayEft takes a local position: 1 under a parent at 10 gives 11 in world space.
  EXPECT_EQ(go.GetTransform().LocalPosition().x, 1.0f);
  EXPECT_EQ(go.GetTransform().Position().x, 11.0f);
  // The effect ends by 0.3 s and 6 frames give 0.6 s, after which go must not be touched. The
  // handle can still be asked, and turns null.
  Host::Handle<Host::GameObject> handle(&go);
  Frames(6);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(Effects, ComponentsCacheWhatTheyWrap) {
  auto& sprite = Host::GameObject::Create("sprite").AddComponent<SpriteEffectBase>();
  // Added after the component that wraps it, so the wrapper has to find the renderer when asked,
  // not when it is created.
  auto& renderer = sprite.GetGameObject().AddComponent<Host::SpriteRenderer>();
  Host::Material* mat = sprite.Mat();
  EXPECT_EQ(sprite.Mat(), mat);
  EXPECT_EQ(sprite.SpriteRenderer(), &renderer);
  EXPECT_EQ(&renderer.GetMaterial(), mat);

  Host::GameObject& meshObject = Host::GameObject::Create("mesh");
  // Kept off while the components are added, so sortingOrder is already 5 when activation passes
  // it to the renderer.
  meshObject.SetActive(false);
  auto& mesh = meshObject.AddComponent<MeshRenderer>();
  meshObject.AddComponent<MeshOrder>().sortingOrder = 5;
  meshObject.SetActive(true);
  EXPECT_EQ(mesh.SortingOrder(), 5);

  // The count is static, so calls made earlier in the process have to be cleared first.
  Host::Vibration::Reset();
  EffectManagerComponent::Instance()->Vibrate();
  EXPECT_EQ(Host::Vibration::Count(), 1);
  EXPECT_NE(EffectManagerComponent::Instance()->EffectManager(), nullptr);
}

TEST_F(Effects, TheRecycleWrapperFactoryMakesSwitchedOffShowsUnderItsParent) {
  Host::GameObject& parent = Host::GameObject::Create("recycled");
  PtcEftBaseRecycleObjFty factory(kSpark, parent);
  auto wrapped = factory.CreateObject();
  PtcEftShow* show = wrapped->Owner();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_FALSE(show->GetGameObject().ActiveSelf());
  wrapped->OnSpawn();
  EXPECT_FALSE(wrapped->InUse());
}

TEST_F(Effects, SmokePuffsOnTheSecondRenderedFrameThenEveryRatePlusTwoAndNeedsAPool) {
  EftCache cache(4, 1);
  PtcEftCache& pool = cache.GetPtcEftCache(kSpark);
  struct Case {
    int rate;
    bool withPool;
    std::vector<int> puffFrames;
  };
  // Puffs are rate plus 2 frames apart: 32 for rate 30, giving 2, 34, 66, and 12 for rate 10,
  // where the next after 62 would be 74, past the 70 frames run.
  for (const Case& c : std::vector<Case>{{30, true, {2, 34, 66}}, {10, true, {2, 14, 26, 38, 50, 62}}, {10, false, {}}}) {
    Host::GameObject& go = Host::SceneGraph::Current().CreateObject("smoke");
    go.GetTransform().SetPosition({3, 4, 0});
    auto& smoke = go.AddComponent<Smoke_AutoGenEft>();
    smoke.GenRateTotal = c.rate;
    if (c.withPool) smoke.SetPool(&pool);
    std::vector<int> puffs;
    for (int frame = 1; frame <= 70; ++frame) {
      const size_t before = pool.Pool().FreeCount();
      Frames(1);
      if (pool.Pool().FreeCount() < before) puffs.push_back(frame);
      // Handing copies back at once restores all 4 before the next frame. A fall in FreeCount then
      // means a new puff, and no show ending by itself can mask one.
      for (PtcEftShow* show : Copies(pool))
        if (show->GetGameObject().ActiveSelf()) show->PlayEftFinish();
    }
    EXPECT_EQ(puffs, c.puffFrames) << "rate " << c.rate << (c.withPool ? "" : " without a pool");
    // Left alive, this emitter could go on taking copies from the shared pool and add puffs to the
    // next case.
    Host::SceneGraph::Current().Destroy(go);
  }
}

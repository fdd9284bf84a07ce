/*
 * Checks that instantiating a game object gives each effect component a working copy. One table
 * holds a case per component; the loop builds an original, clones it, runs the check and destroys
 * both, so the cases share only the engine and its graph. Inside a check, a is the component of
 * the original and b that of the copy, and the assertions go both ways: settings must arrive in b,
 * and later changes to b must not show in a.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/assets/SkeletonData.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/effects/AnimEftShow.h"
#include "services/effects/AutoGenEft.h"
#include "services/effects/Auto_Del.h"
#include "services/effects/MeshOrder.h"
#include "services/effects/MeshRenderer.h"
#include "services/effects/PtcEftShow.h"
#include "services/effects/PtcEftShow_AutoDel.h"
#include "services/effects/SkeletonAnim.h"
#include "services/effects/SpriteEffectBase.h"
#include "services/effects/TrailEftShow.h"
#include "services/effects/TrailRenderer.h"
#include "services/sound/SoundChannel.h"

namespace {

using namespace Corvane;
using Host::GameObject;

// Shortcut to a component of the object. The pointer is dereferenced directly, so the object must
// carry a T.
template <class T>
T& Only(GameObject& object) {
  return *object.GetComponent<T>();
}

// One animation of half a second with no further content. The 0.6 second steps below therefore
// always run past its end.
std::shared_ptr<Host::SkeletonData> OneAnimation() {
  auto data = std::make_shared<Host::SkeletonData>();
  data->animations.push_back({"animation", 0.5f, {}});
  return data;
}

// Each case gives the original its settings and running state, then checks the
// copy: same settings, a change to the copy leaves the original, and its running
// state and cached references of its own.
struct Case {
  std::string name;
  std::function<void(GameObject&)> make;
  std::function<void(GameObject& original, GameObject& copy)> check;
};

TEST(EffectCopy, EachComponentCopiesItsSettingsAndStartsFresh) {
  Host::Engine engine;
  Host::SceneGraph& graph = engine.Graph();
  // Handlers are added by address, so these two function objects live outside the table and
  // outlast the objects of each case.
  const std::function<void(PtcEftShow*)> finished = [](PtcEftShow*) {};
  const std::function<void(AnimEftShow*)> animFinished = [](AnimEftShow*) {};
  const std::vector<Case> cases = {
      {"EftShow",
       [](GameObject& o) {
         // Calling Go before the copy is made lets the component remember its own object. If that
         // memory were copied along, Go on the copy would return the original.
         o.AddComponent<EftShow>().Go();
         o.SetActive(true);
       },
       [](GameObject&, GameObject& k) {
         EXPECT_EQ(&Only<EftShow>(k).Go(), &k);
         EXPECT_FALSE(k.ActiveSelf()) << "a copied show starts switched off";
       }},
      {"PtcEftShow",
       [&finished](GameObject& o) {
         o.AddComponent<Host::ParticleSystem>().SetDuration(2);
         auto& show = o.AddComponent<PtcEftShow>();
         // The handler stands for a pool that wants the show back when it finishes; the check
         // expects the copy's event to be empty.
         show.Evt_Finish.Add(&finished);
         show.PlayEft();
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<PtcEftShow>(o), &b = Only<PtcEftShow>(k);
         EXPECT_TRUE(o.ActiveSelf());
         EXPECT_FALSE(k.ActiveSelf()) << "a copied show is not playing";
         EXPECT_FALSE(a.Evt_Finish.Empty());
         EXPECT_TRUE(b.Evt_Finish.Empty()) << "the original's pool does not take the copy back";
         EXPECT_EQ(b.ParticleSystem(), k.GetComponent<Host::ParticleSystem>());
         EXPECT_EQ(&b.Go(), &k);
         b.PlayEft();
         EXPECT_TRUE(b.ParticleSystem()->IsPlaying());
         // Finishing the copy must switch off the copy alone: the original stays active and its
         // particles keep playing.
         b.PlayEftFinish();
         EXPECT_TRUE(o.ActiveSelf());
         EXPECT_TRUE(a.ParticleSystem()->IsPlaying());
       }},
      {"AnimEftShow",
       [&animFinished](GameObject& o) {
         // The skeleton data has to be in place before PlayEft asks for an animation by name.
         o.AddComponent<Host::SkeletonAnimation>().SetSkeletonData(OneAnimation());
         auto& show = o.AddComponent<AnimEftShow>();
         show.Evt_Finish.Add(&animFinished);
         show.PlayEft({1, 2, 0}, "animation");
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<AnimEftShow>(o), &b = Only<AnimEftShow>(k);
         EXPECT_FALSE(k.ActiveSelf()) << "a copied show is not playing";
         EXPECT_TRUE(b.Evt_Finish.Empty());
         ASSERT_EQ(b.SkeletonAnimation(), k.GetComponent<Host::SkeletonAnimation>());
         // The copy's own play finishes the copy only.
         b.PlayEft({0, 0, 0}, "animation");
         // 0.6 seconds passes the end of the 0.5 second animation, which finishes the show and
         // switches its object off.
         b.SkeletonAnimation()->Advance(0.6f);
         EXPECT_FALSE(k.ActiveSelf());
         EXPECT_TRUE(o.ActiveSelf());
         // The original's animation has not been advanced until here, so its finish can only come
         // from this step. It shows that making and playing the copy did not take over the
         // original's completion.
         a.SkeletonAnimation()->Advance(0.6f);
         EXPECT_FALSE(o.ActiveSelf()) << "the original's play still finishes it";
       }},
      {"TrailEftShow",
       [](GameObject& o) {
         o.AddComponent<TrailRenderer>().time = 1.5f;
         // Called for its side of the lookup: the show finds its renderer before the copy, and the
         // check then wants the copy's show to find the copy's renderer.
         o.AddComponent<TrailEftShow>().TrailRenderer();
         o.SetActive(true);
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<TrailRenderer>(o), &b = Only<TrailRenderer>(k);
         EXPECT_EQ(Only<TrailEftShow>(k).TrailRenderer(), &b);
         EXPECT_EQ(b.time, 1.5f);
         b.time = 0.1f;
         EXPECT_EQ(a.time, 1.5f);
         EXPECT_FALSE(k.ActiveSelf());
       }},
      {"Auto_Del",
       [](GameObject& o) { o.AddComponent<Auto_Del>().Go(); },
       [](GameObject&, GameObject& k) { EXPECT_EQ(&Only<Auto_Del>(k).Go(), &k); }},
      {"PtcEftShow_AutoDel",
       [](GameObject& o) {
         auto& particles = o.AddComponent<Host::ParticleSystem>();
         particles.SetDuration(2);
         // With play on awake off, the copy's system has no reason to start by itself. If it were
         // playing, the running state would have been copied.
         particles.SetPlayOnAwake(false);
         o.AddComponent<PtcEftShow_AutoDel>().PlayEft();
       },
       [](GameObject& o, GameObject& k) {
         auto& b = Only<PtcEftShow_AutoDel>(k);
         EXPECT_EQ(b.ParticleSystem(), k.GetComponent<Host::ParticleSystem>());
         EXPECT_FALSE(b.ParticleSystem()->IsPlaying());
         EXPECT_TRUE(Only<PtcEftShow_AutoDel>(o).ParticleSystem()->IsPlaying());
       }},
      {"SkeletonAnim",
       [](GameObject& o) {
         o.AddComponent<Host::SkeletonAnimation>().SetSkeletonData(OneAnimation());
         o.AddComponent<SkeletonAnim>().SklAnim();
       },
       [](GameObject&, GameObject& k) {
         EXPECT_EQ(Only<SkeletonAnim>(k).SklAnim(), k.GetComponent<Host::SkeletonAnimation>());
       }},
      {"SpriteEffectBase",
       [](GameObject& o) {
         o.AddComponent<Host::SpriteRenderer>();
         // Changes the material before the copy. The value 0.5 must arrive in the copy, but in a
         // separate material, so that setting 1.0 there leaves 0.5 here.
         o.AddComponent<SpriteEffectBase>().Mat()->SetFloat("_Fade", 0.5f);
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<SpriteEffectBase>(o), &b = Only<SpriteEffectBase>(k);
         EXPECT_EQ(b.SpriteRenderer(), k.GetComponent<Host::SpriteRenderer>());
         ASSERT_NE(b.Mat(), a.Mat()) << "the copy drives its own sprite's material";
         EXPECT_EQ(b.Mat()->GetFloat("_Fade"), 0.5f);
         b.Mat()->SetFloat("_Fade", 1.0f);
         EXPECT_EQ(a.Mat()->GetFloat("_Fade"), 0.5f);
         EXPECT_EQ(&b.Go(), &k);
       }},
      {"AutoGenEft",
       [](GameObject& o) { o.AddComponent<AutoGenEft>().SetEnabled(false); },
       [](GameObject&, GameObject& k) { EXPECT_FALSE(Only<AutoGenEft>(k).Enabled()); }},
      {"MeshOrder",
       [](GameObject& o) {
         o.SetActive(false);  // so the order is set before the Awake that applies it
         o.AddComponent<MeshRenderer>().SetSortingLayerName("Effects");
         o.AddComponent<MeshOrder>().sortingOrder = 4;
         // Switching the object on runs Awake, which passes the order 4 on to the renderer.
         o.SetActive(true);
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<MeshOrder>(o), &b = Only<MeshOrder>(k);
         EXPECT_EQ(b.sortingOrder, 4);
         ASSERT_EQ(b.MeshRenderer(), k.GetComponent<MeshRenderer>());
         EXPECT_EQ(b.MeshRenderer()->SortingOrder(), 4);
         EXPECT_EQ(b.MeshRenderer()->SortingLayerName(), "Effects");
         // Field and renderer each hold an order, so both are changed on the copy and both are
         // compared on the original.
         b.sortingOrder = 1;
         b.MeshRenderer()->SetSortingOrder(1);
         EXPECT_EQ(a.sortingOrder, 4);
         EXPECT_EQ(a.MeshRenderer()->SortingOrder(), 4);
       }},
      {"SoundChannel",
       [](GameObject& o) {
         auto& channel = o.AddComponent<SoundChannel>();
         channel.IVolume(40);
         channel.Pitch(1.5f);
         channel.AudioSource().SetClip(std::make_shared<Host::AudioClip>());
         channel.AudioSource().Play();
         // Set after Play on purpose of the check: the flag does not halt the source, and the
         // original is still expected to be playing at the end.
         channel.BStop(true);
       },
       [](GameObject& o, GameObject& k) {
         auto &a = Only<SoundChannel>(o), &b = Only<SoundChannel>(k);
         EXPECT_EQ(&b.AudioSource(), k.GetComponent<Host::AudioSource>());
         EXPECT_TRUE(b.BStop());
         EXPECT_EQ(b.IVolume(), 40);
         EXPECT_EQ(b.Pitch(), 1.5f);
         // The flag, volume and pitch are settings and come over, while playback is running state
         // and does not.
         EXPECT_FALSE(b.AudioSource().IsPlaying()) << "a copied channel is not sounding";
         EXPECT_TRUE(a.AudioSource().IsPlaying());
         b.BStop(false);
         b.IVolume(90);
         EXPECT_TRUE(a.BStop());
         EXPECT_EQ(a.IVolume(), 40);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& original = graph.CreateObject(c.name);
    c.make(original);
    // Validate returns an empty text when it has nothing to report. Asking after each stage ties a
    // broken graph to the step that broke it: setup, cloning, the check or the destruction.
    ASSERT_EQ(graph.Validate(), "");
    GameObject& copy = GameObject::Instantiate(original);
    ASSERT_EQ(graph.Validate(), "");
    // An ASSERT that fails inside a check returns from that lambda only, so the loop still
    // destroys both objects and goes on to the next case.
    c.check(original, copy);
    EXPECT_EQ(graph.Validate(), "");
    // Both objects go before the next case starts, so no case sees leftovers of an earlier one.
    graph.Destroy(copy);
    graph.Destroy(original);
    EXPECT_EQ(graph.Validate(), "");
  }
}

}  // namespace

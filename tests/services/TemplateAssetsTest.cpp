/*
 * Loads object templates through a resources module whose asset host is a fake, and checks what
 * instantiating them builds. An asset id goes through the table in Json/AssetPackage to a resource
 * name, under which the fake host holds an object; ids written inside a template take the same
 * route when it is instantiated. The second test uses none of those assets: it registers the
 * services' own component types and builds a template that names them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeAssetHost.h"
#include "framework/CorvaneException.h"
#include "platform/host/assets/AudioClip.h"
#include "platform/host/assets/DataAsset.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/assets/Sprite.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/effects/AnimEftShow.h"
#include "services/effects/EffectComponents.h"
#include "services/effects/MeshOrder.h"
#include "services/effects/TrailRenderer.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/sound/SoundChannel.h"
#include "services/sound/SoundComponents.h"

using namespace Corvane;
using Corvane::Testing::FakeAssetHost;

namespace {

// Members are destroyed in reverse order, so the engine, declared first, outlives the host and the
// module. Keep it first.
struct TemplateAssets : ::testing::Test {
  Host::Engine engine;
  std::shared_ptr<FakeAssetHost> host = std::make_shared<FakeAssetHost>();
  // Held by pointer so that a test can destroy the module early while templates loaded from it
  // live on.
  std::unique_ptr<ResourcesManagerMoudle> rmm = std::make_unique<ResourcesManagerMoudle>();

  void SetUp() override {
    // The host has to be set, and the package text added to it, before InitAssetTable reads the
    // table at the end of this function.
    rmm->SetAssetHost(host);
    // The numbers in the templates below are ids of this table: "skeletonData": 2 leads to S/skel.
    // Id 98 has no row, and the bad template relies on that.
    host->AddText("Json/AssetPackage", R"([
      {"id":1,"ResourceName":"P/eft","tag":2}, {"id":2,"ResourceName":"S/skel","tag":0},
      {"id":3,"ResourceName":"S/sprite","tag":0}, {"id":4,"ResourceName":"A/clip","tag":3},
      {"id":5,"ResourceName":"P/settings","tag":0}, {"id":6,"ResourceName":"P/bad","tag":0}])");
    host->resources["P/eft"] = Host::GameObjectTemplate::Parse(R"({"name": "Eft", "components": [
        {"type": "SkeletonAnimation", "skeletonData": 2}, {"type": "SpriteRenderer", "sprite": 3},
        {"type": "AudioSource", "clip": 4}, {"type": "ParticleSystem", "settings": 5}]})", "P/eft");
    // Parsing leaves the ids unresolved, so a template with an unknown id can be parsed and
    // loaded; the error comes with Instantiate.
    host->resources["P/bad"] = Host::GameObjectTemplate::Parse(
        R"({"name": "Bad", "children": [{"components": [{"type": "SpriteRenderer", "sprite": 98}]}]})", "P/bad");
    auto skeleton = std::make_shared<Host::SkeletonData>();
    skeleton->animations.push_back({"animation", 0.5f, {}});
    host->resources["S/skel"] = skeleton;
    host->resources["S/sprite"] = std::make_shared<Host::Sprite>();
    host->resources["A/clip"] = std::make_shared<Host::AudioClip>();
    host->resources["P/settings"] = std::make_shared<Host::DataAsset>(nlohmann::json{{"startSize", {0.2, 0.4}}});
    rmm->InitAssetTable();
  }
};

TEST_F(TemplateAssets, ATemplateResolvesTheIdsItNamesThroughTheModuleThatLoadedIt) {
  // Loaded as a clone, so the link from the template to its module has to survive the copying.
  auto tmpl = rmm->LoadAssetByIdClone<Host::GameObjectTemplate>(1);
  ASSERT_NE(tmpl, nullptr);
  Host::GameObject& eft = tmpl->Instantiate();
  // Pointers are compared, so the components must hold the very objects of the host and not
  // copies.
  EXPECT_EQ(eft.GetComponent<Host::SkeletonAnimation>()->GetSkeletonData(), host->resources["S/skel"]);
  EXPECT_EQ(eft.GetComponent<Host::SpriteRenderer>()->GetSprite(), host->resources["S/sprite"]);
  EXPECT_EQ(eft.GetComponent<Host::AudioSource>()->Clip(), host->resources["A/clip"]);
  // The settings asset gives startSize as the pair 0.2 and 0.4, and the maximum is the second
  // number.
  EXPECT_FLOAT_EQ(eft.GetComponent<Host::ParticleSystem>()->StartSizeMax(), 0.4f);

  // An id the table lacks: the module's own error, and nothing left behind.
  auto bad = rmm->LoadAssetById<Host::GameObjectTemplate>(6);
  ASSERT_NE(bad, nullptr);
  try {
    bad->Instantiate();
    // Reached only when Instantiate does not throw; without it the test would pass silently in
    // that case.
    ADD_FAILURE();
  } catch (const CorvaneException& e) {
    EXPECT_STREQ(e.what(), "Asset id98");
  }
  engine.Graph().Destroy(eft);
  engine.Graph().CollectDestroyed();
  // Only eft was destroyed by hand, so a count of 0 also proves that the failed Instantiate left
  // no object in the scene.
  EXPECT_EQ(engine.Graph().ObjectCount(), 0u);

  // A template kept past its module fails plainly instead of reaching it.
  rmm.reset();
  EXPECT_THROW(tmpl->Instantiate(), CorvaneException);
}

TEST_F(TemplateAssets, TheServicesEffectAndSoundComponentsAreRegisteredForTemplates) {
  // Both registrations have to come before the template is built, since it names its components by
  // type. The registry is one instance for the process, so the types stay registered for later
  // tests.
  EffectComponents::Register(Host::ComponentRegistry::Instance());
  SoundComponents::Register(Host::ComponentRegistry::Instance());
  auto tmpl = Host::GameObjectTemplate::Parse(R"({"name": "Views", "children": [
      {"name": "a", "components": [{"type": "SkeletonAnimation"}, {"type": "AnimEftShow"}, {"type": "SkeletonAnim"}]},
      {"name": "p", "components": [{"type": "ParticleSystem"}, {"type": "PtcEftShow"}]},
      {"name": "d", "components": [{"type": "ParticleSystem"}, {"type": "PtcEftShow_AutoDel"}, {"type": "Auto_Del"}]},
      {"name": "t", "components": [{"type": "TrailRenderer", "time": 0.25}, {"type": "TrailEftShow"}]},
      {"name": "m", "components": [{"type": "MeshRenderer"}, {"type": "MeshOrder", "sortingOrder": 6}]},
      {"name": "s", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteEffectBase"}, {"type": "AutoGenEft"}]},
      {"name": "c", "components": [{"type": "AudioSource"}, {"type": "SoundChannel"}]}]})", "views");
  Host::GameObject& views = tmpl->Instantiate();
  EXPECT_EQ(engine.Graph().Validate(), "");
  // The indexes follow the order of the children in the text: 0 is a, 3 is t, 4 is m and 6 is c.
  const auto& kids = views.GetTransform().Children();
  ASSERT_EQ(kids.size(), 7u);
  EXPECT_NE(kids[0]->GetGameObject().GetComponent<AnimEftShow>(), nullptr);
  EXPECT_FLOAT_EQ(kids[3]->GetGameObject().GetComponent<TrailRenderer>()->time, 0.25f);
  EXPECT_EQ(kids[4]->GetGameObject().GetComponent<MeshRenderer>()->SortingOrder(), 6);
  EXPECT_NE(kids[6]->GetGameObject().GetComponent<SoundChannel>(), nullptr);
  // The key is order here, where the valid template above has sortingOrder. Parsing and
  // instantiating both sit inside the check, so either step may throw.
  EXPECT_THROW(Host::GameObjectTemplate::Parse(R"({"components": [{"type": "MeshOrder", "order": 1}]})", "bad")
                   ->Instantiate(),
               Host::HostException);
}

}  // namespace

/*
 * Checks how asset ids in component JSON become asset objects when a template is instantiated. The
 * fixture maps ids to assets, and Make wraps component JSON in a one-object template and attaches
 * a resolver that reads that map. Instantiate then builds the components, and the tests read back
 * the resolved pointers or the error text. The resolver has to be set before Instantiate, since
 * parsing does not supply one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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

namespace {

using namespace Host;

class FakeResolver : public GameObjectTemplateAssets::Resolver {
 public:
  std::map<int, std::shared_ptr<Asset>> assets;
  // An unknown id gives null instead of throwing, so the message about a missing asset comes from
  // the template code. Id 9 in the failure table takes this path.
  std::shared_ptr<Asset> Resolve(int id) const override {
    auto it = assets.find(id);
    return it == assets.end() ? nullptr : it->second;
  }
};

class TemplateAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->animations.push_back({"animation", 0.5f, {}});
    resolver->assets[1] = skeleton;
    resolver->assets[2] = std::make_shared<Sprite>();
    resolver->assets[3] = std::make_shared<AudioClip>();
    // Here loop is false so that a template's own true can be seen to win, and startSize lists the
    // larger number first, so the range has to come out sorted as 0.5 to 1.5.
    resolver->assets[4] = std::make_shared<DataAsset>(
        nlohmann::json{{"duration", 2.0}, {"loop", false}, {"startSize", {1.5, 0.5}}});
    // The id resolves, but the particle settings do not know this key, so the failure comes when
    // the fields are read.
    resolver->assets[5] = std::make_shared<DataAsset>(nlohmann::json{{"colour", 1}});
  }
  std::shared_ptr<GameObjectTemplate> Make(const std::string& components) {
    auto tpl = GameObjectTemplate::Parse(R"({"name": "Eft", "components": [)" + components + "]}", "eft.json");
    tpl->SetAssetResolver(resolver);
    return tpl;
  }
  Engine engine;
  std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
};

TEST_F(TemplateAssetsTest, ComponentsGetTheAssetsTheyName) {
  auto tpl = Make(R"({"type": "SkeletonAnimation", "skeletonData": 1, "sortingOrder": 4},
                     {"type": "SpriteRenderer", "sprite": 2, "size": [2, 3]},
                     {"type": "AudioSource", "clip": 3},
                     {"type": "ParticleSystem", "settings": 4, "loop": true})");
  GameObject& go = tpl->Instantiate();
  auto* skeleton = go.GetComponent<SkeletonAnimation>();
  EXPECT_EQ(skeleton->GetSkeletonData(), resolver->assets[1]);
  EXPECT_EQ(skeleton->SortingOrder(), 4);
  EXPECT_NE(skeleton->GetSkeletonData()->FindAnimation("animation"), nullptr);
  EXPECT_EQ(go.GetComponent<SpriteRenderer>()->GetSprite(), resolver->assets[2]);
  EXPECT_EQ(go.GetComponent<SpriteRenderer>()->Size(), Vector2(2, 3));
  EXPECT_EQ(go.GetComponent<AudioSource>()->Clip(), resolver->assets[3]);
  auto* particles = go.GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(particles->Duration(), 2.0f);  // from the settings asset
  EXPECT_TRUE(particles->Loop());                 // the template's own field wins
  EXPECT_FLOAT_EQ(particles->StartSizeMin(), 0.5f);
  EXPECT_FLOAT_EQ(particles->StartSizeMax(), 1.5f);
  // A copy of the template resolves the same way.
  auto copy = std::static_pointer_cast<GameObjectTemplate>(tpl->Clone());
  EXPECT_EQ(copy->Instantiate().GetComponent<AudioSource>()->Clip(), resolver->assets[3]);
}

TEST_F(TemplateAssetsTest, BadAssetNamesFailNamingThePlace) {
  // Each mention is matched as a substring of the message. The number in components/0 is the
  // component's index; for settings the path goes on into the asset's own fields.
  struct Case {
    const char* component;
    const char* mentions;
  } cases[] = {
      {R"({"type": "SpriteRenderer", "sprite": 9})", "components/0/sprite: asset 9 not found"},
      {R"({"type": "SpriteRenderer", "sprite": 1})", "components/0/sprite: asset 1 is not a sprite"},
      {R"({"type": "AudioSource", "clip": 2})", "clip: asset 2 is not an audio clip"},
      {R"({"type": "SkeletonAnimation", "skeletonData": 3})", "asset 3 is not skeleton data"},
      {R"({"type": "ParticleSystem", "settings": 1})", "asset 1 is not particle settings"},
      {R"({"type": "ParticleSystem", "settings": 5})", "settings (asset 5)/colour: unknown field"},
      {R"({"type": "SkeletonAnimation", "skeletonData": "one"})", "skeletonData"},
  };
  for (const Case& c : cases) {
    try {
      Make(c.component)->Instantiate();
      ADD_FAILURE() << c.component;
    } catch (const HostException& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
  // Clip 3 is in the fixture's map, but this template was not given the resolver, so the error is
  // about the resolver and not the id.
  auto unresolved = GameObjectTemplate::Parse(R"({"components": [{"type": "AudioSource", "clip": 3}]})", "x.json");
  try {
    unresolved->Instantiate();
    ADD_FAILURE();
  } catch (const HostException& e) {
    EXPECT_NE(std::string(e.what()).find("no asset resolver"), std::string::npos) << e.what();
  }
  // The failed attempts above share one engine, so an object left behind by a failing Instantiate
  // would show in this count.
  engine.Graph().CollectDestroyed();
  EXPECT_EQ(engine.Graph().ObjectCount(), 0u);
}

}  // namespace

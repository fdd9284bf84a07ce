/*
 * Loads worlds through players against in-memory assets and checks what game commands and host
 * calls bring about: sounds on their channels, pooled effects on show, a vibration, and events
 * sent to the hot-fix sink. The fixture registers a world type that owns effect pools and puts
 * clips, templates and skeletons under the paths that asset ids lead to. A player goes through
 * Init, Load and Shut, and its world exists from Load on. The last test builds its worlds by hand
 * instead and checks which skeleton a player's skin selects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/LockStepPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "lockstep/WorldCommon.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/Vibration.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/Transform.h"
#include "services/effects/EftCache.h"
#include "services/sound/SoundManagerComponent.h"
#include "services/tables/Skin_Table.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/services_more/ServicesHost.h"

namespace Corvane {
namespace {

using Testing::FakeKcpPeer;
using Testing::RecordingHotFixSink;
using T = EGameCommand_Type;

constexpr int kPoolWorld = 951;
// These ids are keys in the asset list of the fixture's services, apart from kUnlisted, which is
// left out of it so that a lookup fails.
constexpr int kShot = 6000, kMusic = 6100, kBurst = 4102, kSpark = 11016, kUnlisted = 7777;

// A world with effect pools of its own, as every game makes them.
class PoolWorld : public WorldBase {
 public:
  // The cache is set before LoadEftPool, because the pools live in it; a world that has no cache
  // gets no pools.
  bool Load(const Corvane::StartGame_Data& data) override {
    WorldBase::Load(data);
    SetEftCache(MakeNode<Corvane::EftCache>(nullptr, 4u, 4u));
    WorldGameOverNode().Init();
    Root_Bv().Init();
    LoadEftPool();
    return true;
  }
};

GameCommand Cmd(T type, std::vector<int> ints, std::vector<float> floats) {
  GameCommand cmd;
  cmd.Command_Type = type;
  cmd.ILs_Data = std::move(ints);
  cmd.FLs_Data = std::move(floats);
  return cmd;
}

// The smallest start data a player can load here: one main player, and the game type that selects
// the world factory registered under that number.
StartGame_Data Start(int gameType) {
  StartGame_Data data;
  data.set_m_game_type(gameType);
  auto* p = data.add_m_ls_gameplayerdata();
  p->set_id(1);
  p->set_m_type(GamePlayerData::Main_Player);
  return data;
}

// The copies of a pool that are showing now.
template <class Show, class Pool>
std::vector<Show*> Showing(const Pool& pool) {
  // Copies are children of the pool's object, and idle ones are inactive. The result keeps child
  // order, which the tests rely on when they index it.
  std::vector<Show*> out;
  const Host::Transform& t = pool.GoEftCache()->GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i)
    if (t.GetChild(i).GetGameObject().ActiveSelf()) out.push_back(t.GetChild(i).GetGameObject().template GetComponent<Show>());
  return out;
}

class WorldHostTest : public ::testing::Test {
 protected:
  // An asset is found in two steps, id to path here and path to object in SetUp: 6000 leads to
  // "Audio/shot", and that to the shot clip.
  ServicesHost services{{{kShot, "Audio/shot"}, {kMusic, "Audio/music"}, {kBurst, "Effects/burst"},
                         {kSpark, "Effects/spark"}, {5001, "Skel/red"}, {5002, "Skel/blue"}}};
  std::shared_ptr<Host::AudioClip> shot = std::make_shared<Host::AudioClip>(), music = std::make_shared<Host::AudioClip>();
  std::shared_ptr<Host::SkeletonData> burst = std::make_shared<Host::SkeletonData>();
  RecordingHotFixSink sink;

  void SetUp() override {
    // Registered before a player loads, since Load looks up the factory by game type. It returns a
    // new world per call, so no state carries over between matches.
    GamePlayer::RegisterWorld(kPoolWorld, [] { return std::make_unique<PoolWorld>(); });
    shot->length = music->length = 1.0f;
    services.assets->resources["Audio/shot"] = shot;
    services.assets->resources["Audio/music"] = music;
    // With playOnAwake off, the play count checked later comes from the effect being played and
    // not from its object waking up.
    services.assets->resources["Effects/spark"] = Host::GameObjectTemplate::Parse(
        R"({"name": "spark", "components": [{"type": "ParticleSystem", "playOnAwake": false}]})", "spark");
    services.assets->resources["Effects/burst"] = Host::GameObjectTemplate::Parse(
        R"({"name": "burst", "components": [{"type": "SkeletonAnimation"}]})", "burst");
    // The skeletal effect command below carries no animation name and is expected to play
    // "animation", so the skeleton needs an entry of that name.
    burst->animations.push_back({"animation", 0.5f, {}});
    for (const char* path : {"Skel/red", "Skel/blue"}) services.assets->resources[path] = std::make_shared<Host::SkeletonData>();
  }
  // The skeletal pool of the world gets its skeleton, as its template would carry.
  void GiveSkeleton(WorldBase& world) {
    // Call this after Load, when the pool's copies exist, and before the first burst is shown,
    // because playing needs the skeleton's animation.
    const Host::Transform& t = world.EftCache()->GetAnimEftCache(kBurst).GoEftCache()->GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i)
      t.GetChild(i).GetGameObject().GetComponent<Host::SkeletonAnimation>()->SetSkeletonData(burst);
  }
};

TEST_F(WorldHostTest, AWorldThePlayerMakesSoundsShowsVibratesAndReportsTheGameOver) {
  AlonePlayer player;
  player.SetHotFixSink(&sink);
  player.Init();
  ASSERT_TRUE(player.Load(Start(kPoolWorld)));
  WorldBase& world = *player.World();
  GiveSkeleton(world);
  SoundManagerComponent& sound = *SoundManagerComponent::Instance();

  // The integer list carries the asset id and the float list the pitch.
  world.HandleGameCommand(Cmd(T::EC_SoundEft, {kShot}, {1.5f}));
  const Host::Transform& channels = sound.SoundEft_Cache().GetTransform();
  std::vector<Host::AudioSource*> sounded;
  // Which channel takes the sound is left to the sound manager, so the test searches the channels
  // for the one that has played a one-shot.
  for (size_t i = 0; i < channels.ChildCount(); ++i) {
    auto* source = channels.GetChild(i).GetGameObject().GetComponent<Host::AudioSource>();
    if (source != nullptr && source->OneShotCount() > 0) sounded.push_back(source);
  }
  ASSERT_EQ(sounded.size(), 1u);
  EXPECT_EQ(sounded[0]->LastOneShot(), shot);
  EXPECT_EQ(sounded[0]->Pitch(), 1.5f);

  world.HandleGameCommand(Cmd(T::EC_BkMusicEft, {kMusic}, {}));
  // A one-shot on the background channel must leave the music alone: Clip, Loop and IsPlaying
  // still describe the music, and the shot appears as LastOneShot.
  world.Host().PlayBkOneShot(kShot);
  world.Host().SetBkPitch(1.3f);
  Host::AudioSource& bk = sound.SoundChannel_BK().AudioSource();
  EXPECT_EQ(bk.Clip(), music);
  EXPECT_TRUE(bk.Loop());
  EXPECT_TRUE(bk.IsPlaying());
  EXPECT_EQ(bk.LastOneShot(), shot);
  EXPECT_EQ(bk.Pitch(), 1.3f);

  world.HandleGameCommand(Cmd(T::EC_SkeletonEft, {kBurst}, {}));
  const auto anims = Showing<AnimEftShow>(world.EftCache()->GetAnimEftCache(kBurst));
  ASSERT_EQ(anims.size(), 1u);
  EXPECT_EQ(anims[0]->SkeletonAnimation()->State().GetCurrent(0)->AnimationName(), "animation");

  const Host::Quaternion turn = Host::Quaternion::Euler(0, 0, 90);
  world.Host().PlayPtcEft(kSpark, {1, 2, 0}, turn);
  // Called without a rotation, which must come out as identity and not as the turn of the effect
  // before it.
  world.Host().PlayPtcEft(kSpark, {3, 4, 0});
  const auto sparks = Showing<PtcEftShow>(world.EftCache()->GetPtcEftCache(kSpark));
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->GetTransform().Position(), Host::Vector3(1, 2, 0));
  EXPECT_EQ(sparks[0]->GetTransform().LocalRotation(), turn);
  EXPECT_EQ(sparks[1]->GetTransform().LocalRotation(), Host::Quaternion::Identity());
  EXPECT_EQ(sparks[0]->ParticleSystem()->PlayCount(), 1);

  // The count is shared by the process, so the check is on its growth and not on its value.
  const int vibrations = Host::Vibration::Count();
  world.Host().Vibrate();
  EXPECT_EQ(Host::Vibration::Count(), vibrations + 1);

  // Asking for entry 1 extends the list to hold it. The match began with one player, yet the
  // report carries two entries, the second with id 8.
  world.WorldGameOverNode().GetGameOverPlayerData(1).set_id(8);
  world.HandleGameCommand(Cmd(T::EC_GameOver_Finish, {}, {}));
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0].id, 100u);
  ASSERT_TRUE(sink.events[0].hasSender);
  ASSERT_EQ(sink.events[0].sender.m_ls_gameoverplayerdata_size(), 2);
  EXPECT_EQ(sink.events[0].sender.m_ls_gameoverplayerdata(1).id(), 8u);
  player.Shut();
}

TEST_F(WorldHostTest, UnlistedAssetsAndWorldsWithoutPoolsPlayNothingAndTheTurnGoesOn) {
  AlonePlayer player;  // no sink: the game-over event is dropped
  player.Init();
  ASSERT_TRUE(player.Load(Start(kPoolWorld)));
  WorldBase& world = *player.World();
  // A missing asset must not throw out of a command, or the remaining commands of the turn would
  // be lost.
  EXPECT_NO_THROW(world.HandleGameCommand(Cmd(T::EC_SoundEft, {kUnlisted}, {1.5f})));
  EXPECT_NO_THROW(world.HandleGameCommand(Cmd(T::EC_BkMusicEft, {kUnlisted}, {})));
  EXPECT_NO_THROW(world.Host().PlayPtcEft(kUnlisted, {0, 0, 0}));
  EXPECT_NO_THROW(world.Host().PlayBkOneShot(kUnlisted));
  EXPECT_NO_THROW(world.HandleGameCommand(Cmd(T::EC_GameOver_Finish, {}, {})));

  class Bare : public WorldBase {} bare;  // no effect cache
  // Built directly on a world that has no effect cache, so the host has to cope with the missing
  // cache itself.
  WorldPresentationHost host(bare, &sink);
  EXPECT_NO_THROW(host.PlayAnimEft(kBurst, {0, 0, 0}, "animation"));
  EXPECT_NO_THROW(host.LoadEftPool(kBurst, kShot));
  player.Shut();
}

TEST_F(WorldHostTest, TheOnlinePlayerReportsALostLinkWithoutSender) {
  FakeKcpPeer peer;
  ServerPlayer player(&peer);
  player.SetHotFixSink(&sink);
  player.Init();
  ASSERT_TRUE(player.Load(Start(kPoolWorld)));
  // The link is still up at this check, so nothing may be reported; the event has to come from the
  // change below.
  player.CheckOutOfTime();
  EXPECT_TRUE(sink.events.empty());
  peer.connected = false;
  player.CheckOutOfTime();
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0].id, 101u);
  EXPECT_FALSE(sink.events[0].hasSender);
  player.Shut();
}

TEST_F(WorldHostTest, InitSkinGivesEachPlayerItsSkinVariant) {
  Skin_Table skins;
  skins.ParseTable(nlohmann::json::parse(R"([{"id": 1000, "gametype": 2, "picid": 1, "anim_id": "5001|5002"},
                                             {"id": 1001, "gametype": 2, "picid": 1, "anim_id": "5001"}])"));
  // Loaded up front for comparison by pointer: InitSkin is expected to end up with these same
  // shared objects.
  const auto red = services.rmm->LoadAssetById<Host::SkeletonData>(5001);
  const auto blue = services.rmm->LoadAssetById<Host::SkeletonData>(5002);
  struct Case {
    int skinA, skinB;
    bool loads;
    std::shared_ptr<Host::SkeletonData> shownByB;
  };
  const Case cases[] = {
      {1000, 1000, true, blue},    // same skin: the variant of camp 1
      {1001, 1000, true, red},     // different skins: variant 0
      {1000, 4242, false, nullptr},  // no row: the component keeps what it had
  };
  for (const auto& c : cases) {
    class Plain : public WorldBase {} world;
    world.Init();
    StartGame_Data data;
    data.add_m_ls_gameplayerdata()->set_skin(c.skinA);
    auto* b = data.add_m_ls_gameplayerdata();
    b->set_skin(c.skinB);
    // The first player keeps camp 0. Camp 1 picks the second id of "5001|5002", which is 5002, but
    // just when both players wear the same skin.
    b->set_m_camp(1);
    world.Load(data);
    LockStepPlayer player;
    player.SetGamePlayerData(*b);
    Host::GameObject& go = Host::GameObject::Create("Cat");
    auto& anim = go.AddComponent<Host::SkeletonAnimation>();
    // The component begins with another skeleton and a running animation, so that both outcomes
    // show: success replaces the skeleton and clears track 0, failure leaves burst in place.
    anim.SetSkeletonData(burst);
    anim.State().SetAnimation(0, "animation", true);
    EXPECT_EQ(WorldCommon::Instance().InitSkin(world, player, anim, skins), c.loads) << c.skinB;
    if (c.loads) {
      EXPECT_EQ(anim.GetSkeletonData(), c.shownByB);
      EXPECT_EQ(anim.State().GetCurrent(0), nullptr);  // started afresh
    } else {
      EXPECT_EQ(anim.GetSkeletonData(), burst);
    }
  }
}

}  // namespace
}  // namespace Corvane

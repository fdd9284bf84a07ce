// Bullets: the shot, the flight, the borders, the cowboys they hurt, the rebounds
// that raise their power, contacts that turn them back, and splits.
#include <cmath>

#include "tests/cowboy/CowboyFixture.h"

#include <array>

#include "lockstep/GameCommand.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/fixmath/FixQuaternion.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;

const Fix64 kStepFix = Fix64::FromFloat(kStep);

float Degrees(const FixVector3& v) { return std::atan2(v.y.ToFloat(), v.x.ToFloat()) * 57.29578f; }
FixVector3 Polar(float degrees, int speed) {
  const float r = degrees / 57.29578f;
  return FixVector3::FromFloat(std::cos(r), std::sin(r), 0) * Fix64(speed);
}

class BulletTest : public DuelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Load());
    // No obstacle in the way unless a test places one.
    for (Obstacles_Item* o : world->GetObstacles_Mg()->Active_Obstcles()) o->SetCollision(false);
    Play();
    StepCollisions();
  }
  int ActiveBullets(Cowboy_Player& c) {
    int n = 0;
    for (const auto& b : c.Gun()->BulletCache()->All()) n += b->Active() ? 1 : 0;
    return n;
  }
  Bullet* FirstActive(Cowboy_Player& c) {
    for (const auto& b : c.Gun()->BulletCache()->All())
      if (b->Active()) return b.get();
    return nullptr;
  }
};

TEST_F(BulletTest, AShotLeavesTheMuzzleAtSpeedSevenAlongTheArm) {
  for (Cowboy_Player* c : {&Main(), &Opponent()}) {
    CowboyGun& gun = *c->Gun();
    gun.SetRot_Hand(Fix64(20));
    c->ChangeState(ECowboyState::Shoot);
    gun.Fire();
    Bullet* b = FirstActive(*c);
    ASSERT_NE(b, nullptr);
    // The two cowboys aim mirror-symmetrically.
    const float expected = c->StandDir() == EStand_Dir::EStand_Left ? 20.0f : 160.0f;
    EXPECT_NEAR(Degrees(b->Speed()), expected, 1e-3);
    EXPECT_NEAR(b->Speed().Magnitude().ToDouble(), 7.0, 1e-6);
    EXPECT_EQ(b->Power(), EPower::EPower1);
    // It starts outside its own shooter's box.
    StepCollisions();
    b->Update(kStepFix);
    EXPECT_TRUE(b->Active());
    EXPECT_EQ(c->Life().Value(), 100);
  }
}

TEST_F(BulletTest, FireDoesNothingOnceTheShooterMovesAgain) {
  Main().ChangeState(ECowboyState::Move);
  Main().Gun()->Fire();
  EXPECT_EQ(ActiveBullets(Main()), 0);
}

TEST_F(BulletTest, AViolentCowboysBulletStartsAtPowerTwo) {
  struct Case {
    EPhase phase;
    int rebounds;
  } cases[] = {{EPhase::EPhase_1, 0}, {EPhase::EPhase_2, 2}};
  Main().Life().Set(30);
  ASSERT_EQ(Main().Cowboy_Energy(), ECowboy_Energy::E_Violent);
  for (const Case& c : cases) {
    world->SetPhase(c.phase);
    Main().ChangeState(ECowboyState::Shoot);
    host.Clear();
    Main().Gun()->Fire();
    Bullet* b = FirstActive(Main());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Power(), EPower::EPower2);
    EXPECT_EQ(b->IRebound(), c.rebounds);
    EXPECT_EQ(host.Count("sound 6204"), 1);
    b->SetActive(false);
    b->BulletCache()->UnSpawn(b);
  }
}

TEST_F(BulletTest, ABorderBounceIsReflectedAndKeptWithinFortyFiveDegrees) {
  struct Case {
    float in;
    float out;
  } cases[] = {{80, -45}, {45, -45}, {30, -30}, {100, -135}, {150, -150}};
  for (const Case& c : cases) {
    Bullet& b = Launch(Main(), Fx(0.0f, 4.3f), Polar(c.in, 7));
    host.Clear();
    b.Update(kStepFix);
    EXPECT_NEAR(Degrees(b.Speed()), c.out, 1e-3) << c.in;
    EXPECT_NEAR(b.Speed().Magnitude().ToDouble(), 7.0, 1e-6) << c.in;
    EXPECT_EQ(b.V3_Position(), Fx(0.0f, 4.3f)) << "a bullet that hit keeps its place for the turn";
    EXPECT_EQ(host.Count("sound 6206"), 1);
    EXPECT_EQ(host.Count("ptc 11019"), 1);
    b.SetActive(false);
    b.BulletCache()->UnSpawn(&b);
  }
}

TEST_F(BulletTest, TheBounceSoundRisesWithTheRebounds) {
  Bullet& b = Launch(Main(), Fx(0.0f, 4.3f), Polar(60, 7));
  b.SetIRebound(2);
  b.Update(kStepFix);
  EXPECT_EQ(host.Count("sound 6206 pitch 1.4"), 1);
}

TEST_F(BulletTest, TheSideBordersTakeTheBulletBackToItsPool) {
  for (float x : {-8.3f, 8.3f}) {
    Bullet& b = Launch(Main(), Fx(x, 0.0f), Polar(x < 0 ? 180 : 0, 7));
    const std::size_t free = Main().Gun()->BulletCache()->FreeCount();
    b.Update(kStepFix);
    EXPECT_FALSE(b.Active());
    EXPECT_EQ(Main().Gun()->BulletCache()->FreeCount(), free + 1);
  }
}

TEST_F(BulletTest, AHitTakesFiveLifePerPowerLevelFromAnyCowboy) {
  const FixVector3 opponentChest = Opponent().Actor()->V3_Position() + Fx(0.3f, 0.7f);
  const FixVector3 mainChest = Main().Actor()->V3_Position() + Fx(-0.3f, 0.7f);
  struct Case {
    bool own;
    EPower power;
    int life;
    const char* effect;
  } cases[] = {
      {false, EPower::EPower1, 95, "ptc 11024"},
      {false, EPower::EPower2, 90, "anim 11026 baozha"},
      {true, EPower::EPower1, 95, "ptc 11024"},  // its own shooter, after a bounce
      {true, EPower::EPower2, 90, "anim 11026 baozha"},
  };
  for (const Case& c : cases) {
    Cowboy_Player& target = c.own ? Main() : Opponent();
    const FixVector3 at = c.own ? mainChest : opponentChest;
    Bullet& b = Launch(Main(), at + Fx(c.own ? 0.5f : -0.5f, 0), Polar(c.own ? 180 : 0, 7));
    b.SetPower(c.power);
    host.Clear();
    b.Update(kStepFix);
    EXPECT_FALSE(b.Active());
    EXPECT_EQ(target.Life().Value(), c.life);
    EXPECT_EQ(host.Count(c.effect), 1);
    EXPECT_EQ(host.Count("bk 6208"), c.power == EPower::EPower2 ? 1 : 0);
    // Only the local player's own device shakes.
    EXPECT_EQ(host.Count("vibrate"), c.power == EPower::EPower2 && c.own ? 1 : 0);
    target.Life().Set(100);
    target.ChangeState(ECowboyState::Move);
  }
}

TEST_F(BulletTest, ThreeCactusReboundsRaiseThePowerOnce) {
  Bullet& b = Launch(Main(), Fx(0, 0), Polar(0, 7));
  host.Clear();
  b.AddIRebound();
  b.AddIRebound();
  EXPECT_EQ(b.Power(), EPower::EPower1);
  b.AddIRebound();
  EXPECT_EQ(b.Power(), EPower::EPower2);
  EXPECT_EQ(b.IRebound(), 0);
  for (int i = 0; i < 3; ++i) b.AddIRebound();
  EXPECT_EQ(b.Power(), EPower::EPower2);
  EXPECT_EQ(host.Count("sound 6204"), 1);
}

TEST_F(BulletTest, TouchingTwoThingsAtOnceTurnsTheBulletBack) {
  // Two cacti side by side; the bullet flies up into the notch between them.
  Obstacles_Mg& mg = *world->GetObstacles_Mg();
  Obstacles_Item& a = *mg.Generate(EObstacles_Type::E_Cactus, 0);
  Obstacles_Item& b2 = *mg.Generate(EObstacles_Type::E_Cactus, 1);
  a.Go()->GetTransform().SetPosition(Host::Vector3(0, 0, 0));
  b2.Go()->GetTransform().SetPosition(Host::Vector3(0.7f, 0, 0));
  StepCollisions();
  const FixVector3 v = Polar(90, 7);
  Bullet& b = Launch(Main(), Fx(0.35f, -0.05f) - v * kStepFix, v);
  std::array<Physics2D::RaycastHit2D, 5> hits{};
  ASSERT_EQ(Host::SceneGraph::Current().Collisions().Queries().CircleCastAll(
                Physics2D::Float2{0.35f, -0.05f}, b.Radius(), Physics2D::Float2{0, 0}, 0.0f, hits, b.Mask_Obstacles()),
            2);
  const FixVector3 from = b.V3_Position();
  b.Update(kStepFix);
  // The first contact reflected it up and aside; the second contact turned that back.
  EXPECT_LT(b.Speed().y.ToFloat(), -1.0f);
  EXPECT_NEAR(b.Speed().Magnitude().ToDouble(), 7.0, 1e-6);
  EXPECT_EQ(b.V3_Position(), from);
  EXPECT_EQ(a.IRebound() + b2.IRebound(), 5) << "only the first contact counts against an obstacle";
  EXPECT_EQ(b.IRebound(), 1);
}

TEST_F(BulletTest, ASplitTurnsTheBulletTenDegreesAndSendsATwinTheOtherWay) {
  Bullet& b = Launch(Main(), Fx(0, 0), Polar(0, 7));
  b.SetPower(EPower::EPower2);
  const std::size_t before = static_cast<std::size_t>(ActiveBullets(Main()));
  b.Split();
  ASSERT_EQ(static_cast<std::size_t>(ActiveBullets(Main())), before + 1);
  Bullet* twin = nullptr;
  for (const auto& other : Main().Gun()->BulletCache()->All())
    if (other->Active() && other.get() != &b) twin = other.get();
  ASSERT_NE(twin, nullptr);
  EXPECT_NEAR(Degrees(b.Speed()), 10, 1e-4);
  EXPECT_NEAR(Degrees(twin->Speed()), -10, 1e-4);
  EXPECT_NEAR(b.Speed().Magnitude().ToDouble(), 7, 1e-6);
  EXPECT_NEAR(twin->Speed().Magnitude().ToDouble(), 7, 1e-6);
  EXPECT_EQ(twin->V3_Position(), b.V3_Position());
  EXPECT_EQ(twin->Power(), EPower::EPower2);
  EXPECT_EQ(twin->BulletCache(), b.BulletCache());
}

TEST_F(BulletTest, ASplitThatGrowsThePoolDuringTheGunsPassLeavesTheNewBulletsForTheNextTurn) {
  Obstacles_Mg& mg = *world->GetObstacles_Mg();
  const Game2MapData& map = world->GetCowboy_Map()->GameMapData();
  Obstacles_Item& splitter = *mg.Generate(EObstacles_Type::E_Split, 5, 1);
  StepCollisions();
  const Host::Vector3 p = map.Default_Vec3[5];
  Bullet_Cache& cache = *Main().Gun()->BulletCache();
  Bullet& b = Launch(Main(), Fx(p.x - 0.45f, p.y + 0.14f), Polar(0, 7));
  while (cache.FreeCount() > 0) cache.Spawn();  // every free bullet taken
  ASSERT_EQ(cache.All().size(), 40u);
  Main().Gun()->Update(kStep);
  EXPECT_EQ(splitter.AnimState(), EAnimState::E_Siwang);
  ASSERT_EQ(cache.All().size(), 56u);
  Bullet* twin = nullptr;
  for (std::size_t i = 40; i < cache.All().size(); ++i)
    if (cache.All()[i]->Active()) twin = cache.All()[i].get();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->V3_Position(), b.V3_Position()) << "made during the pass, it flies from the next turn";
  EXPECT_EQ(twin->Mask_Obstacles(), b.Mask_Obstacles());
  Main().Gun()->Update(kStep);
  EXPECT_NE(twin->V3_Position(), b.V3_Position());
}

TEST_F(BulletTest, AParticleCommandWithoutItsEffectShowsNothing) {
  ShootObj& shot = *Main().Gun()->GetShootObj();
  Main().Gun()->Shoot();
  GameCommand cmd;
  cmd.Command_Type = EGameCommand_Type::EC_PtcEft;
  host.Clear();
  shot.ShootFm_Act(cmd);
  EXPECT_TRUE(host.log.empty());
  cmd.ILs_Data = {11020};
  shot.ShootFm_Act(cmd);
  EXPECT_EQ(host.Count("ptc 11020"), 1);
  EXPECT_EQ(host.Count("anim 11021 0"), 1);
}

}  // namespace
}  // namespace Corvane::Testing

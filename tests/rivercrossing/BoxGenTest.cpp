// The box row: its layout from the configuration and the world's random source, how
// landings move the current box, lay boxes ahead and take old ones back, and the
// configurations it refuses.
#include <gtest/gtest.h>

#include "games/rivercrossing/Box_Info.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "platform/host/assets/DataAsset.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane {
namespace {

using FixMath::Fix64;

class BoxGenTest : public Testing::RiverCrossingFixture {
 protected:
  void SetUp() override {
    RiverCrossingFixture::SetUp();
    m_Config = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::DataAsset>(13002);
    ASSERT_NE(m_Config, nullptr);
    m_Saved = m_Config->Data();
  }
  void TearDown() override {
    RiverCrossingFixture::TearDown();
    m_Config->Data() = m_Saved;
  }
  // The loaded configuration, changed for this test only.
  nlohmann::json& Config() { return m_Config->Data(); }
  RiverCrossing_BoxGen& Gen() { return *world->BoxGen(); }
  int First() { return Gen().First_Box().Id(); }
  int Last() { return Gen().Last_Box().Id(); }

 private:
  std::shared_ptr<Host::DataAsset> m_Config;
  nlohmann::json m_Saved;
};

TEST_F(BoxGenTest, OneWidthOfTwoAndOneGapOfOneLayBoxesThreeApartAndStillDrawThreeTimesEach) {
  Config()["Ls_BoxWidth"] = {2};
  Config()["Ls_BoxInterval"] = {1};
  Config()["Ls_Sps"] = {13012};
  LoadWorld(Testing::RiverCrossingStart(11));
  ASSERT_EQ(Gen().BoxCount(), 11);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(Gen().BoxAt(i).Id(), i);
    EXPECT_EQ(Gen().BoxAt(i).TSV3().x, Fix64(-5 + 3 * i)) << i;
    EXPECT_EQ(Gen().BoxAt(i).TSV3().y, Fix64::FromFloat(-3.5f));
    EXPECT_EQ(Gen().BoxAt(i).FWidth(), Fix64(2));
    EXPECT_EQ(Gen().BoxAt(i).GetGameObject().Name(), "RiverBox" + std::to_string(i));
  }
  // The loading drew 30 times from the world's source: three per laid box.
  WorldRandom expected;
  expected.SetSeed(11);
  for (int i = 0; i < 30; ++i) expected.Next(0, 1);
  SubtractiveRandom a = world->WorldRandom().Random(), b = expected.Random();
  EXPECT_EQ(a.InternalSample(), b.InternalSample());
  EXPECT_EQ(Gen().Current_Box()->Id(), 0);
}

TEST_F(BoxGenTest, LandingsFurtherOnLayBoxesAheadAndTakeBackThoseMoreThanFiveBehind) {
  LoadWorld();
  const struct {
    int reach;
    int current, first, last;
  } steps[] = {
      {4, 4, 0, 14},   // four boxes laid, none taken back (4 - 0 <= 5)
      {7, 7, 2, 17},   // three laid, boxes 0 and 1 taken back
      {6, 7, 2, 17},   // an older box changes nothing
      {7, 7, 2, 17},   // nor the current one
      {17, 17, 12, 27},
  };
  for (const auto& s : steps) {
    Box_Info* target = nullptr;
    for (int i = 0; i < Gen().BoxCount(); ++i)
      if (Gen().BoxAt(i).Id() == s.reach) target = &Gen().BoxAt(i);
    ASSERT_NE(target, nullptr) << s.reach;
    Gen().ReachBox(*target);
    EXPECT_EQ(Gen().Current_Box()->Id(), s.current) << s.reach;
    EXPECT_EQ(First(), s.first) << s.reach;
    EXPECT_EQ(Last(), s.last) << s.reach;
    for (int i = 1; i < Gen().BoxCount(); ++i) EXPECT_EQ(Gen().BoxAt(i).Id(), Gen().BoxAt(i - 1).Id() + 1);
  }
}

TEST_F(BoxGenTest, AWholeRaceOfLandingsReusesThePooledBoxes) {
  LoadWorld();
  for (int step = 0; step < 300; ++step) {
    // One box on, or, every tenth step, the furthest one out.
    Box_Info& next = step % 10 == 9 ? Gen().Last_Box() : Gen().BoxAt(Gen().BoxCount() - 10);
    Gen().ReachBox(next);
    ASSERT_LE(Gen().BoxCount(), 16);
    EXPECT_EQ(Last(), Gen().Current_Box()->Id() + 10);
    EXPECT_GE(First(), Gen().Current_Box()->Id() - 5);
  }
  // Old boxes go back before new ones are laid, so even landings on the furthest
  // box keep to the twenty pooled boxes.
  EXPECT_EQ(Gen().PoolSize(), 20u);
}

TEST_F(BoxGenTest, AConfigurationWithAnEmptyOrBadListIsRefusedAtLoad) {
  const struct {
    const char* key;
    nlohmann::json value;
  } cases[] = {
      {"Ls_BoxWidth", nlohmann::json::array()},
      {"Ls_BoxInterval", nlohmann::json::array()},
      {"Ls_Sps", nlohmann::json::array()},
      {"Ls_BoxWidth", {2, -1}},
      {"Ls_BoxInterval", {"1"}},
  };
  for (const auto& c : cases) {
    const nlohmann::json good = Config();
    Config()[c.key] = c.value;
    EXPECT_THROW(RiverCrossing_BoxGen::ParseConfig(Config()), CorvaneException) << c.key;
    world = World_RiverCrossing::Create();
    world->SetWindows(&windows);
    world->Init();
    EXPECT_FALSE(world->Load(Testing::RiverCrossingStart(1))) << c.key << " " << c.value.dump();
    world->Shut();
    world.reset();
    Config() = good;
  }
  try {
    Config()["Ls_BoxWidth"] = nlohmann::json::array();
    RiverCrossing_BoxGen::ParseConfig(Config());
  } catch (const CorvaneException& e) {
    EXPECT_NE(std::string(e.what()).find("Ls_BoxWidth"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Corvane

// The feature scenes change the host state they say they change.
#include <gtest/gtest.h>

#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"

#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/SceneGraph.h"
#include "tools/featurescenes/MiscScenes.h"
#include "tools/featurescenes/PresentScenes.h"
#include "tools/featurescenes/Test3.h"
#include "tools/featurescenes/TestLogo.h"
#include "tools/featurescenes/TestMainEnter.h"
#include "tools/featurescenes/TestProtobuf.h"

namespace Corvane::FeatureScenes {
namespace {

// Drives the feature scenes directly, by key, slider, Start or frame step, and reads the resulting
// state back from animators, cameras, sounds, skeletons and step lists. The fixture gives each of
// its tests a fresh engine, which has to exist before the scenes that run on it. The last test
// needs its own content root and data folder, so it builds its engine itself, outside the fixture.
class FeatureScenes : public ::testing::Test {
 protected:
  Host::Engine engine;
  // Holds on to the engine, so it must stay declared after it: members are built in order and
  // destroyed in reverse.
  Host::FrameDriver frames{engine};
};

TEST_F(FeatureScenes, KeysDriveAnimatorsCamerasAndSounds) {
  TestAnim anim;
  // A comes twice, S and C once each, which gives the counts 2, 1 and 1 below; X adds to none of
  // them.
  for (char key : std::string("ASCAX")) anim.Key(key);
  EXPECT_EQ(anim.Animator().TriggerCount("guild1"), 2);
  EXPECT_EQ(anim.Animator().TriggerCount("guild2"), 1);
  EXPECT_EQ(anim.Animator().TriggerCount("appear"), 1);

  TestUIAnim ui;
  ui.Key('A');
  EXPECT_EQ(ui.Animator().CurrentState(), "juhua_appear");
  ui.Key('S');
  EXPECT_EQ(ui.Animator().CurrentState(), "juhua_default");

  TestCam1 cams;
  cams.Key('Q');
  EXPECT_EQ(cams.Cam1().Priority(), 11);
  EXPECT_EQ(cams.Cam2().Priority(), 10);
  cams.Key('W');
  EXPECT_EQ(cams.Cam1().Priority(), 10);
  EXPECT_EQ(cams.Cam2().Priority(), 11);

  TestAudio audio;
  // S comes before A so that a count of zero shows S itself plays no one-shot.
  audio.Key('S');
  EXPECT_EQ(audio.Source().OneShotCount(), 0);
  audio.Key('A');
  EXPECT_EQ(audio.Source().OneShotCount(), 1);
}

TEST_F(FeatureScenes, SkeletonTracksSiblingsAndParticleSizes) {
  TestHaidao haidao;
  haidao.Start();
  const float scales[] = {1.0f, 0.1f, 0.07f, 1.0f, 0.03f, 0.05f};
  for (int track = 0; track < 6; ++track) {
    const Host::TrackEntry* entry = haidao.Skeleton().State().GetCurrent(track);
    // An assertion that ends the test, since the next lines read through the pointer.
    ASSERT_NE(entry, nullptr) << track;
    EXPECT_TRUE(entry->Loop());
    EXPECT_FLOAT_EQ(entry->TimeScale(), scales[track]);
  }
  EXPECT_EQ(haidao.Skeleton().State().GetCurrent(0)->AnimationName(), "chuan  guge dandu");

  TestSlib slib;
  slib.SetFirst();
  EXPECT_EQ(slib.Index(), 0u);
  slib.SetLast();
  // Indices start at zero, so the last of four siblings is 3.
  EXPECT_EQ(slib.Index(), 3u);

  Test_Part part;
  part.Slider(12);
  EXPECT_FLOAT_EQ(part.Particles().StartSizeMax(), 10) << "the slider ends at 10";
  part.Slider(2.5f);
  EXPECT_FLOAT_EQ(part.Particles().StartSizeMin(), 0);
  EXPECT_FLOAT_EQ(part.Particles().StartSizeMax(), 2.5f);
}

TEST_F(FeatureScenes, TheLogoRoutineWaitsTwoSecondsAndAFrame) {
  Host::SceneGraph::Current().RegisterScene("1", [](Host::Scene&) {});
  TestLogo logo;
  logo.Start();
  ASSERT_EQ(logo.Steps().size(), 1u);
  int n = 0;
  // The bound of 200 frames, or 20 seconds of scene time, keeps a routine that never finishes from
  // hanging the test.
  while (!logo.Done() && n < 200) {
    frames.Step(0.1f);
    ++n;
  }
  EXPECT_TRUE(logo.Done());
  EXPECT_EQ(logo.Steps().size(), 4u);
  EXPECT_GE(n, 21) << "two seconds of 0.1 s frames, then one frame more";
  // Two seconds take 20 frames and the extra one makes 21; the two above that leave room for the
  // rounding of summed 0.1f steps and for where in a frame a wait ends.
  EXPECT_LE(n, 23);
}

TEST_F(FeatureScenes, ObjectCallsByIdAndTheProtocolSample) {
  EXPECT_NE(Test3().Start().find("2 calls"), std::string::npos);
  TestProtobuf protobuf;
  protobuf.Start();
  EXPECT_EQ(protobuf.SamplePerson().phones(0).number(), "5555-a");
  EXPECT_GT(protobuf.Update(), 1700000000);
  EXPECT_EQ(AddressbookReflection::Descriptor()->name(), "addressbook.proto");
  EXPECT_EQ(AddressbookReflection::Descriptor()->message_type_count(), 2);
  TestParticle particle;
  particle.Start();
  const Host::Vector3 v = particle.TestV31({1, 2, 3});
  EXPECT_EQ(v.x, 2);
  EXPECT_EQ(v.z, 4);
}

TEST(TestMainEnterScene, TheManagersStartOnTheBuiltInContent) {
  // Declared first and so destroyed last, after the scene, the folder and the engine are gone.
  Testing::ProcessReset reset;
  Host::Engine engine;
  Testing::TempFolder data{"mainenter"};
  // The data path and the content root must both be set before Awake, which starts the managers on
  // them.
  engine.App().SetPersistentDataPath(data.Path());
  Host::Resources::SetRoot(CORVANE_CONTENT_ROOT);
  TestMainEnter scene;
  EXPECT_TRUE(scene.Awake());
  EXPECT_EQ(scene.Steps().size(), 5u);
  EXPECT_EQ(engine.GetDisplay().TargetFrameRate(), 60);
  EXPECT_EQ(engine.GetDisplay().VSyncCount(), 0);
}

}  // namespace
}  // namespace Corvane::FeatureScenes

/*
 * Steps frames by hand and checks what a frame does and in which order: waiting scene loads first,
 * then Start, Update and LateUpdate, and the removal of destroyed objects at the end. A recording
 * component appends its callbacks to a log vector owned by the fixture, so a test can compare a
 * whole sequence of calls at once. Pausing, quitting and the limits of Run are tested on the same
 * driver, while the application and display settings are tested on objects of their own without an
 * engine.
 */
#include "platform/host/engine/FrameDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/engine/LogConsole.h"

namespace {

using namespace Host;

// Holds the log by reference, so several tickers write into one vector and their calls appear in
// the order they were made.
class Ticker : public Component {
 public:
  Ticker(std::vector<std::string>& log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}
  bool throwInUpdate = false;
  // Starts at -1, which no frame delta in these tests equals, so a value left unset by Update
  // stands out.
  float lastDelta = -1.0f;
  float lastUnscaled = -1.0f;

 protected:
  void Start() override { m_Log.push_back(m_Tag + ".Start"); }
  void Update() override {
    Time& t = Engine::Current().GetTime();
    lastDelta = t.DeltaTime();
    lastUnscaled = t.UnscaledDeltaTime();
    m_Log.push_back(m_Tag + ".Update");
    // Throws only after the log entry and both deltas are written, so a failing update still
    // leaves its trace.
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { m_Log.push_back(m_Tag + ".LateUpdate"); }
  void OnApplicationPause(bool p) override { m_Log.push_back(m_Tag + (p ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool f) override { m_Log.push_back(m_Tag + (f ? ".Focus" : ".Blur")); }
  void OnApplicationQuit() override { m_Log.push_back(m_Tag + ".Quit"); }

 private:
  std::vector<std::string>& m_Log;
  std::string m_Tag;
};

class FrameDriverTest : public ::testing::Test {
 protected:
  // One test makes a component throw on purpose. The console is shared by the whole process, so
  // its echo is turned back on in TearDown.
  void SetUp() override { LogConsole::Instance().SetEcho(false); }
  void TearDown() override { LogConsole::Instance().SetEcho(true); }
  Engine engine;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(FrameDriverTest, OneFrameStartsThenUpdatesThenLateUpdates) {
  engine.Graph().CreateObject("a").AddComponent<Ticker>(log, "a");
  engine.Graph().CreateObject("b").AddComponent<Ticker>(log, "b");
  engine.Driver().Step(0.02f);
  // Each phase runs over all components before the next phase begins, so b has started before a
  // gets its first update.
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  log.clear();
  engine.Driver().Step(0.02f);
  EXPECT_EQ(log, (Log{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(FrameDriverTest, ScaledAndUnscaledSeconds) {
  Ticker& t = engine.Graph().CreateObject().AddComponent<Ticker>(log, "t");
  engine.GetTime().SetTimeScale(0.5f);
  engine.Driver().Step(0.1f);
  // 0.1 seconds at a scale of 0.5 give 0.05, while the unscaled delta stays at 0.1.
  EXPECT_FLOAT_EQ(t.lastDelta, 0.05f);
  EXPECT_FLOAT_EQ(t.lastUnscaled, 0.1f);
  // A negative scale is held at 0, so scaled time can stop but not run backwards.
  engine.GetTime().SetTimeScale(-3.0f);
  EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
  EXPECT_EQ(engine.GetTime().FrameCount(), 1u);
}

TEST_F(FrameDriverTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> messages;
  auto id = LogConsole::Instance().AddThreadedListener(
      [&](std::string_view m, std::string_view, LogType type) {
        if (type == LogType::Exception) messages.emplace_back(m);
      });
  engine.Graph().CreateObject("bad").AddComponent<Ticker>(log, "bad").throwInUpdate = true;
  engine.Graph().CreateObject("good").AddComponent<Ticker>(log, "good");
  engine.Driver().Step(0.02f);
  // Removed before the ASSERT below, which may leave the test early; the listener refers to a
  // local vector and must not outlive it.
  LogConsole::Instance().RemoveListener(id);
  // The good component gets its LateUpdate as well, so the exception ended neither the update
  // phase nor the frame.
  EXPECT_EQ(log.back(), "good.LateUpdate");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("boom"), std::string::npos);
  // The message names the failing object in quotes, which is how a reader of the log finds it.
  EXPECT_NE(messages[0].find("'bad'"), std::string::npos);
}

TEST_F(FrameDriverTest, PauseFocusAndQuitReachComponentsOnce) {
  engine.Graph().CreateObject().AddComponent<Ticker>(log, "t");
  engine.Driver().Step(0.02f);
  log.clear();
  engine.Driver().SetPaused(true);
  // A repeated pause changes nothing, so the log holds one Pause entry and not two.
  engine.Driver().SetPaused(true);
  engine.Driver().Step(0.02f);  // a paused host runs no frames
  engine.Driver().SetPaused(false);
  engine.Driver().SetFocus(false);
  engine.Driver().Quit();
  // After Quit the run ends before its first frame, whatever its frame limit.
  const uint64_t frames = engine.Driver().Run({.fixedFrameSeconds = 0.02f, .maxFrames = 10});
  EXPECT_EQ(frames, 0u);
  EXPECT_EQ(log, (Log{"t.Pause", "t.Resume", "t.Blur", "t.Quit"}));
}

TEST_F(FrameDriverTest, FixedFrameRunsStopAtTheirLimits) {
  EXPECT_EQ(engine.Driver().Run({.fixedFrameSeconds = 0.5f, .maxFrames = 7}), 7u);
  // The limit counts from the start of this run: 5.0 / 0.5 = 10 frames. Measured on the engine's
  // clock, already at 7 * 0.5 = 3.5, it would stop after 3.
  EXPECT_EQ(engine.Driver().Run({.fixedFrameSeconds = 0.5f, .maxSeconds = 5.0}), 10u);
  // 3.5 seconds from the first run and 5 from the second.
  EXPECT_DOUBLE_EQ(engine.GetTime().UnscaledTimeSinceStart(), 8.5);
}

TEST_F(FrameDriverTest, DestroyedObjectsAreFreedAtTheEndOfTheFrame) {
  GameObject& go = engine.Graph().CreateObject();
  go.AddComponent<Ticker>(log, "t");
  // Destroyed before its first frame, so not even Start may be called.
  engine.Graph().Destroy(go);
  engine.Driver().Step(0.02f);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(engine.Graph().ComponentOrder().size(), 0u);
}

TEST_F(FrameDriverTest, AsyncSceneLoadsRunAtTheStartOfTheNextFrame) {
  // The logo start: load "1" additively, later unload "Logo"; kept objects stay.
  engine.Graph().RegisterScene("Logo", [](Scene&) { GameObject::Create("logo"); });
  // The entry object is marked to be kept, which is why it is still found after scenes are
  // unloaded.
  engine.Graph().RegisterScene("1", [](Scene&) { GameObject::Create("entry").DontDestroyOnLoad(); });
  engine.Graph().LoadScene("Logo");
  auto load = engine.Graph().LoadSceneAsync("1");
  // The request is only queued, so neither the operation nor the scene's objects are ready before
  // the next step.
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(engine.Graph().Find("entry"), nullptr);
  engine.Driver().Step(0.02f);
  EXPECT_TRUE(load->Succeeded());
  EXPECT_NE(engine.Graph().Find("entry"), nullptr);
  auto unload = engine.Graph().UnloadSceneAsync("Logo");
  // Queued while the first unload is still waiting. By its turn the scene is gone, so it finishes
  // but reports no success.
  auto again = engine.Graph().UnloadSceneAsync("Logo");
  engine.Driver().Step(0.02f);
  EXPECT_TRUE(unload->Succeeded());
  EXPECT_TRUE(again->IsDone());
  EXPECT_FALSE(again->Succeeded());
  EXPECT_EQ(engine.Graph().Find("logo"), nullptr);
  EXPECT_NE(engine.Graph().Find("entry"), nullptr);
  // A scene name that was not registered is refused in the call itself, not later through the
  // returned operation.
  EXPECT_THROW(engine.Graph().LoadSceneAsync("2"), HostException);
}

TEST(ApplicationTest, PersistentDataFolderDefaultsUnderTheUsersDataDirectory) {
  Application app;
  const auto path = app.PersistentDataPath().string();
  EXPECT_NE(path.find("Corvane"), std::string::npos);
  // A path set by hand replaces the default as it is, with nothing appended.
  app.SetPersistentDataPath("/tmp/elsewhere");
  EXPECT_EQ(app.PersistentDataPath(), "/tmp/elsewhere");
  EXPECT_TRUE(app.GarbageCollectorEnabled());
  app.SetGarbageCollectorEnabled(false);
  EXPECT_FALSE(app.GarbageCollectorEnabled());
}

TEST(DisplayTest, DensityIs96WhenTheDeviceReportsNone) {
  Display d;
  EXPECT_EQ(d.Dpi(), 0.0f);
  EXPECT_EQ(d.Density(), 96.0f);
  d.SetDpi(440.0f);
  EXPECT_EQ(d.Density(), 440.0f);
  // A width of 0 makes the whole call void, so the valid height is not taken either.
  d.SetResolution(0, 720, false);  // ignored
  EXPECT_EQ(d.Width(), 1920);
  d.SetResolution(1280, 720, false);
  EXPECT_EQ(d.CurrentResolution(), (Resolution{1280, 720, 60}));
  EXPECT_FALSE(d.FullScreen());
  d.SetTargetFrameRate(30);
  EXPECT_DOUBLE_EQ(d.FrameInterval(), 1.0 / 30);
  // A vertical sync count of 1 takes precedence over the target of 30 frames: the interval follows
  // the display's 60 Hz and becomes 1/60.
  d.SetVSyncCount(1);
  EXPECT_DOUBLE_EQ(d.FrameInterval(), 1.0 / 60);
}

}  // namespace

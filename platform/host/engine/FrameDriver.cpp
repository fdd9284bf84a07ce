/*
 * Advances the engine frame by frame and calls the component hooks in a fixed order. Run paces the
 * frames and checks the limits; Step does the work of one, walking the graph's components once per
 * hook. Pause, focus and quit reach components through Broadcast, which shares its exception guard
 * with the frame hooks. Delivery of the quit hooks is latched, since both Step and Run may attempt
 * it.
 */
#include "platform/host/engine/FrameDriver.h"

#include <chrono>
#include <string>
#include <thread>
#include <typeinfo>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/tween/TweenManager.h"
#include "platform/host/ui/ImageEffect.h"

namespace Host {

namespace {
// Catches whatever a hook throws, so one failing component can't stop the walk; the log entry
// names the hook and the type, and for standard exceptions the object too.
template <class Call>
void Guarded(Component& c, const char* hook, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogConsole::Instance().Write(LogType::Exception, std::string(hook) + " of " + typeid(c).name() + " on '" +
                                                         c.GetGameObject().Name() + "': " + e.what());
  } catch (...) {
    LogConsole::Instance().Write(LogType::Exception, std::string(hook) + " of " + typeid(c).name() + " failed");
  }
}
}  // namespace

void FrameDriver::CallAll(Hook hook) {
  // A copy: components added during the walk wait for the next frame.
  const std::vector<ObjectId> order = m_Engine.Graph().ComponentOrder();
  for (ObjectId id : order) {
    // Looked up by id at its turn because an earlier hook in this walk may have destroyed or
    // disabled the component.
    Component* c = Handle<Component>::FromId(id).Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Start:
        if (!c->m_Started) {
          // Set before the call, so a Start that throws is not repeated and the component still
          // gets its updates.
          c->m_Started = true;
          Guarded(*c, "Start", [&] { c->Start(); });
        }
        break;
      case Hook::Update:
        // The Update walk takes a fresh copy of the order and can meet a component added during
        // Start; this test holds it back until its own Start has been called.
        if (c->m_Started) Guarded(*c, "Update", [&] { c->Update(); });
        break;
      case Hook::LateUpdate:
        if (c->m_Started) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
        break;
    }
  }
}

void FrameDriver::Step(float unscaledSeconds) {
  Application& app = m_Engine.App();
  if (app.m_Paused) return;
  Time& time = m_Engine.GetTime();
  time.Advance(unscaledSeconds);
  RoutineRunner& routines = m_Engine.Routines();
  routines.BeginFrame(time.FrameCount(), time.TimeSinceStart(), time.UnscaledTimeSinceStart());
  m_Engine.GetInput().BeginFrame(time.FrameCount());
  m_Engine.Graph().RunPendingOperations();
  CallAll(Hook::Start);
  CallAll(Hook::Update);
  routines.AfterUpdate();
  m_Engine.Tweens().Update(time.DeltaTime(), time.UnscaledDeltaTime());
  CallAll(Hook::LateUpdate);
  // The render step: headless only the cameras' image effects run.
  ImageEffects::RenderCameras(m_Engine.Graph());
  routines.AtEndOfFrame();
  m_Engine.Graph().CollectDestroyed();
  if (app.QuitRequested()) DeliverQuit();
}

uint64_t FrameDriver::Run(const RunOptions& options) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;
  const double startTime = m_Engine.GetTime().UnscaledTimeSinceStart();
  uint64_t frames = 0;
  while (!m_Engine.App().QuitRequested()) {
    if (options.maxFrames != 0 && frames >= options.maxFrames) break;
    float dt;
    if (options.fixedFrameSeconds > 0.0f) {
      dt = options.fixedFrameSeconds;
    } else {
      // Counted from the last wake-up: at 60 frames per second that is about 16.7 ms later, and a
      // frame that ran longer is followed by no sleep.
      const auto target = last + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(m_Engine.GetDisplay().FrameInterval()));
      std::this_thread::sleep_until(target);
      const auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    Step(dt);
    ++frames;
    if (options.maxSeconds > 0.0) {
      // With a fixed step the limit is held against engine time, since nothing ties those frames
      // to the wall clock.
      const double elapsed = options.fixedFrameSeconds > 0.0f
                                 ? m_Engine.GetTime().UnscaledTimeSinceStart() - startTime
                                 : std::chrono::duration<double>(Clock::now() - start).count();
      if (elapsed >= options.maxSeconds) break;
    }
  }
  // Covers a quit requested before the first frame, or while paused, when Step returns ahead of
  // its own delivery.
  if (m_Engine.App().QuitRequested()) DeliverQuit();
  return frames;
}

template <class F>
void FrameDriver::Broadcast(const char* what, F&& call) {
  const std::vector<ObjectId> order = m_Engine.Graph().ComponentOrder();
  for (ObjectId id : order) {
    Component* c = Handle<Component>::FromId(id).Get();
    if (c != nullptr && c->IsActiveAndEnabled()) Guarded(*c, what, [&] { call(*c); });
  }
}

void FrameDriver::SetPaused(bool paused) {
  Application& app = m_Engine.App();
  if (app.m_Paused == paused) return;
  // Stored before the broadcast, so hooks that ask the application see the new state.
  app.m_Paused = paused;
  Broadcast("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void FrameDriver::SetFocus(bool focused) {
  Application& app = m_Engine.App();
  if (app.m_Focused == focused) return;
  app.m_Focused = focused;
  Broadcast("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void FrameDriver::Quit() { m_Engine.App().Quit(); }

void FrameDriver::DeliverQuit() {
  if (m_QuitDelivered) return;
  m_QuitDelivered = true;
  Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Host

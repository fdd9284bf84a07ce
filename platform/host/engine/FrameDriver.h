#pragma once
// Runs frames. One frame: the clock advances; input takes the events queued since
// the last frame; queued scene loads and unloads run; every active component gets Start (once) and Update; routines
// waiting for the next frame or for time resume; tweens advance by the rendered
// (scaled) time; every component gets LateUpdate; the cameras render (their image
// effects); routines waiting for the end of
// the frame resume; destroyed objects are freed.
//
// An exception from a component hook is logged to the host's log console and the
// frame goes on with the next component, as on the devices.
#include <cstdint>

namespace Host {

class Engine;

class FrameDriver {
 public:
  explicit FrameDriver(Engine& engine) : m_Engine(engine) {}

  // One frame that lasted `unscaledSeconds`. Nothing happens while paused.
  void Step(float unscaledSeconds);

  struct RunOptions {
    float fixedFrameSeconds = 0.0f;  // > 0: every frame lasts this long, no sleeping
    uint64_t maxFrames = 0;          // 0: no limit
    double maxSeconds = 0.0;         // unscaled; 0: no limit
  };
  // Frames until quit is requested or a limit is reached; real time (paced by the
  // display's frame interval) unless a fixed frame time is given. Returns the
  // number of frames run.
  uint64_t Run(const RunOptions& options);

  // Host events: each reaches every active component once per change.
  void SetPaused(bool paused);
  void SetFocus(bool focused);
  // Asks to quit; the quit hooks run once, at the end of the current (or next) frame.
  void Quit();

 private:
  enum class Hook { Start, Update, LateUpdate };
  void CallAll(Hook hook);
  template <class F>
  void Broadcast(const char* what, F&& call);
  void DeliverQuit();

  Engine& m_Engine;
  bool m_QuitDelivered = false;
};

}  // namespace Host

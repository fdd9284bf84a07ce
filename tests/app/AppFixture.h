#pragma once
// A test's own registry and host, with the shell's process-wide seams fresh: the
// frames are stepped by hand at a fixed rendered frame time.
#include "app/Procedure_Setting.h"
#include "app/ShellSeams.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "tests/support/ProcessReset.h"

namespace GameMain::Testing {

class AppFixture {
 public:
  AppFixture() {
    ShellSeams::Reset();
    Procedure_Setting::ClearStartUpFailure();
  }
  ~AppFixture() {
    ShellSeams::Reset();
    Procedure_Setting::ClearStartUpFailure();
  }
  // One rendered frame of dt seconds.
  void Frame(float dt = 1.0f / 60.0f) { engine.Driver().Step(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  double Now() { return engine.GetTime().TimeSinceStart(); }

  Corvane::Testing::ProcessReset reset;
  Host::Engine engine;
};

}  // namespace GameMain::Testing

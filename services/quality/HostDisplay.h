/*
 * Passes the quality settings' display calls on to the current engine's display and keeps no
 * state.
 */
#pragma once
// The host's display seen as the quality settings use it.
#include "platform/host/camera/Display.h"
#include "platform/host/engine/Engine.h"
#include "services/quality/IDisplay.h"

namespace Corvane {

class HostDisplay : public IDisplay {
 public:
  int ScreenWidth() const override { return Display().Width(); }
  int ScreenHeight() const override { return Display().Height(); }
  void SetVSyncCount(int count) override { Display().SetVSyncCount(count); }
  void SetTargetFrameRate(int frameRate) override { Display().SetTargetFrameRate(frameRate); }
  void SetResolution(int width, int height, bool fullscreen) override { Display().SetResolution(width, height, fullscreen); }
  std::vector<DisplayResolution> Resolutions() const override {
    // The host's order is kept, because CheckScreen takes the first entry as the preferred one.
    std::vector<DisplayResolution> out;
    for (const auto& r : Display().Resolutions()) out.push_back({r.width, r.height, r.refreshRate});
    return out;
  }

 private:
  // Asked for on each call, so building a HostDisplay does not touch the engine.
  static Host::Display& Display() { return Host::Engine::Current().GetDisplay(); }
};

}  // namespace Corvane

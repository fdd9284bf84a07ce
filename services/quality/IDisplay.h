#pragma once
// What the quality settings need of the host's display.
#include <vector>

namespace Corvane {

struct DisplayResolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

class IDisplay {
 public:
  virtual ~IDisplay() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual void SetVSyncCount(int count) = 0;
  virtual void SetTargetFrameRate(int frameRate) = 0;
  virtual void SetResolution(int width, int height, bool fullscreen) = 0;
  // The screen's supported resolutions, first the one the host prefers.
  virtual std::vector<DisplayResolution> Resolutions() const = 0;
};

}  // namespace Corvane

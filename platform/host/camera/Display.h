#pragma once
// The screen: size and density, resolutions and full-screen mode, target frame rate
// and vertical sync. Headless, tests set what a device would report.
#include <vector>

namespace Host {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

class Display {
 public:
  static constexpr float kDefaultDensity = 96.0f;

  Display();

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  // What the device reports, 0 when it reports nothing.
  float Dpi() const { return m_Dpi; }
  // The density to compute with: the reported one, 96 when none is reported.
  float Density() const { return m_Dpi > 0.0f ? m_Dpi : kDefaultDensity; }
  void SetDpi(float dpi) { m_Dpi = dpi; }

  bool FullScreen() const { return m_FullScreen; }
  void SetFullScreen(bool fullScreen) { m_FullScreen = fullScreen; }
  // Sizes below 1 pixel are ignored.
  void SetResolution(int width, int height, bool fullScreen);
  Resolution CurrentResolution() const { return {m_Width, m_Height, m_RefreshRate}; }
  const std::vector<Resolution>& Resolutions() const { return m_Resolutions; }
  void SetResolutions(std::vector<Resolution> resolutions) { m_Resolutions = std::move(resolutions); }

  // Frames per second the driver aims for in real-time runs; -1 for the default (60).
  int TargetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }
  int VSyncCount() const { return m_VSyncCount; }
  void SetVSyncCount(int count) { m_VSyncCount = count < 0 ? 0 : (count > 4 ? 4 : count); }
  // Seconds one frame should last in a real-time run.
  double FrameInterval() const;

 private:
  int m_Width = 1920;
  int m_Height = 1080;
  int m_RefreshRate = 60;
  float m_Dpi = 0.0f;
  bool m_FullScreen = true;
  std::vector<Resolution> m_Resolutions;
  int m_TargetFrameRate = -1;
  int m_VSyncCount = 0;
};

}  // namespace Host

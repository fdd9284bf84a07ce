#include "platform/host/camera/Display.h"

namespace Host {

Display::Display() : m_Resolutions{{1280, 720, 60}, {1920, 1080, 60}, {2560, 1440, 60}} {}

void Display::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) return;
  m_Width = width;
  m_Height = height;
  m_FullScreen = fullScreen;
}

double Display::FrameInterval() const {
  // Vertical sync wins over the target rate, as on the devices.
  if (m_VSyncCount > 0) return static_cast<double>(m_VSyncCount) / m_RefreshRate;
  const int fps = m_TargetFrameRate > 0 ? m_TargetFrameRate : 60;
  return 1.0 / fps;
}

}  // namespace Host

#pragma once
// The main (world) camera and the UI camera of the scenes, and the fit of the main
// camera's orthographic size to the screen against the design resolution.
#include <functional>
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "services/camera/ICameraLens.h"

namespace Corvane {

class CameraManagerComponent : public Singleton<CameraManagerComponent> {
 public:
  // Finds the camera on the scene object of that name; none when there is none.
  using Locator = std::function<ICameraLens*(const std::string& objectName)>;
  using ScreenSize = std::function<void(int& width, int& height)>;

  static constexpr float PixelsPerUnit = 200.0f;

  // The scene's component: host cameras by object name, the host display's size.
  CameraManagerComponent();
  CameraManagerComponent(Locator locator, ScreenSize screen)
      : m_Locator(std::move(locator)), m_Screen(std::move(screen)) {}
  ~CameraManagerComponent() override;

  // Cached; looked up again by name once the cached camera is gone.
  ICameraLens* Main_Camera() { return Find(m_Main_Camera, "Main Camera"); }
  ICameraLens* UI_Camera() { return Find(m_UI_Camera, "UICamera"); }

  // The design height in world units: 1080 / 200 = 5.4.
  static float OrthographicSize();
  // The size that keeps the design width visible: 5.4 on screens as wide as 16:9 or
  // wider, more on narrower ones. A screen without height (or width) keeps 5.4.
  static float FactorSize(int screenWidth, int screenHeight);

  void SetOrthographicCam(ICameraLens& cam, int cullingMask) { cam.SetOrthographic2D(cullingMask, OrthographicSize()); }
  void SetFactor();
  void ResetMainCam();

 private:
  ICameraLens* Find(ICameraLens*& cached, const char* name) {
    if (!cached || !cached->IsAlive()) cached = m_Locator ? m_Locator(name) : nullptr;
    return cached;
  }

  // Lenses over the host's cameras, owned here when the default locator made them.
  std::unique_ptr<ICameraLens> m_OwnMain;
  std::unique_ptr<ICameraLens> m_OwnUI;
  Locator m_Locator;
  ScreenSize m_Screen;
  ICameraLens* m_Main_Camera = nullptr;
  ICameraLens* m_UI_Camera = nullptr;
};

}  // namespace Corvane

#pragma once
// Applies the settings to the host at start-up: the frame rate, and the camera
// fitted to the screen.
#include <functional>
#include <memory>

#include "framework/CorvaneModule.h"
#include "services/quality/IDisplay.h"
#include "services/quality/IUIManagerComponent.h"
#include "services/settings/SettingComponent.h"

namespace Corvane {

class QualityManager : public CorvaneModule {
 public:
  // The design resolution the cameras and the UI scale against.
  static constexpr float Design_Width = 1920.0f;
  static constexpr float Design_Height = 1080.0f;

  // The registry's module: the settings component, the host display, and the main
  // camera fitted to the screen.
  QualityManager();
  // fitCamera adapts the main camera to the screen.
  QualityManager(SettingComponent& settings, IDisplay& display, std::function<void()> fitCamera)
      : m_Settings(&settings), m_Display(&display), m_FitCamera(std::move(fitCamera)) {}
  ~QualityManager() override;

  int32_t Priority() const override { return -10; }
  // Where the UI's manager is found, set at start-up; asked on every factor check,
  // so it may come and go with the scene. Without one (or when it gives none) the
  // UI is not fitted.
  void SetUIManagerComponent(std::function<IUIManagerComponent*()> find) { m_FindUIManager = std::move(find); }
  SettingData& GetSettingData();

  // Stores the level and applies the stored frame rate again.
  void SetQualityLvl(QualityLvl level);
  // Vertical sync off; 60, 90 or 120 frames per second, any other value no limit (-1).
  void SetFrameRate(FrameRate frameRate);
  // Sets the host's resolution and stores it in the record without saving.
  void SetResolution(int width, int height, bool fullscreen);
  // Adapts to a changed screen, or falls back to the preferred resolution when the
  // screen is smaller than it. Throws std::out_of_range when the host lists none.
  void CheckScreen();
  // Fits the UI, then the main camera, to the screen.
  void CheckFactor();

  // Applies the stored quality level (and so the frame rate), then fits the screen.
  bool Init() override;
  void Update(float, float) override {}

 private:
  SettingComponent* m_Settings = nullptr;  // the singleton when not given
  std::unique_ptr<IDisplay> m_OwnDisplay;
  IDisplay* m_Display = nullptr;
  std::function<IUIManagerComponent*()> m_FindUIManager;
  std::function<void()> m_FitCamera;
  int m_pre_w = 0;  // the last screen size CheckScreen saw
  int m_pre_h = 0;
};

}  // namespace Corvane

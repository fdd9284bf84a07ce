/*
 * Applies the stored settings to the display and fits the UI and camera to the screen. Init goes
 * through SetQualityLvl to SetFrameRate and then fits once; CheckScreen later refits when the size
 * has changed. The setters write the shared settings record as well as the display.
 */
#include "services/quality/QualityManager.h"

#include <stdexcept>

#include "services/camera/CameraManagerComponent.h"
#include "services/quality/HostDisplay.h"

namespace Corvane {

// m_OwnDisplay is declared before m_Display and so is built first, which makes the pointer taken
// from it valid.
QualityManager::QualityManager() : m_OwnDisplay(std::make_unique<HostDisplay>()), m_Display(m_OwnDisplay.get()) {
  m_FitCamera = [] { CameraManagerComponent::Instance()->SetFactor(); };
}

QualityManager::~QualityManager() = default;

SettingData& QualityManager::GetSettingData() {
  // Looked up on first use, so the constructor does not need the component.
  if (!m_Settings) m_Settings = SettingComponent::Instance();
  return m_Settings->GetSettingData();
}

void QualityManager::SetQualityLvl(QualityLvl level) {
  GetSettingData().m_qulitylvl = level;
  SetFrameRate(GetSettingData().m_FrameFrameRate);
}

void QualityManager::SetFrameRate(FrameRate frameRate) {
  m_Display->SetVSyncCount(0);
  GetSettingData().m_FrameFrameRate = frameRate;
  switch (frameRate) {
    case FrameRate::E_60: m_Display->SetTargetFrameRate(60); break;
    case FrameRate::E_90: m_Display->SetTargetFrameRate(90); break;
    case FrameRate::E_120: m_Display->SetTargetFrameRate(120); break;
    default: m_Display->SetTargetFrameRate(-1); break;
  }
}

void QualityManager::SetResolution(int width, int height, bool fullscreen) {
  m_Display->SetResolution(width, height, fullscreen);
  auto& data = GetSettingData();
  data.m_Resolution_Width = width;
  data.m_Resolution_Height = height;
  data.m_FullScreen = fullscreen;
}

void QualityManager::CheckScreen() {
  auto resolutions = m_Display->Resolutions();
  if (resolutions.empty()) throw std::out_of_range("CheckScreen: the host lists no resolution");
  const DisplayResolution& first = resolutions.front();
  int w = m_Display->ScreenWidth();
  int h = m_Display->ScreenHeight();
  // Both sides must reach the preferred size. With 1920 by 1080 preferred, 2560 by 1080 passes,
  // while 1280 by 1080 sets 1920 by 1080 and leaves the refit to a later call.
  if (w >= first.width && h >= first.height) {
    if (w != m_pre_w || h != m_pre_h) {
      m_pre_w = w;
      m_pre_h = h;
      CheckFactor();
    }
    return;
  }
  SetResolution(first.width, first.height, GetSettingData().m_FullScreen);
}

void QualityManager::CheckFactor() {
  if (IUIManagerComponent* ui = m_FindUIManager ? m_FindUIManager() : nullptr) ui->SetUIFactor();
  if (m_FitCamera) m_FitCamera();
}

bool QualityManager::Init() {
  SetQualityLvl(GetSettingData().m_qulitylvl);
  CheckFactor();
  return true;
}

}  // namespace Corvane

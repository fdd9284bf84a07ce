/*
 * Ties the camera manager to the host's scene and display and works out the orthographic size that
 * fits the screen. The default constructor installs a locator and a screen reader, and the sizing
 * methods use only these two, so a manager built with other functions runs the same arithmetic.
 */
#include "services/camera/CameraManagerComponent.h"

#include "platform/host/camera/Display.h"
#include "platform/host/engine/Engine.h"
#include "services/camera/HostCameraLens.h"
#include "services/quality/QualityManager.h"

namespace Corvane {

CameraManagerComponent::CameraManagerComponent() {
  m_Locator = [this](const std::string& name) -> ICameraLens* {
    // Each camera has its own slot. A new look-up destroys the slot's former lens, which is why
    // Find asks again only when the cached one is missing or dead.
    auto& own = name == "UICamera" ? m_OwnUI : m_OwnMain;
    Host::GameObject* object = Host::GameObject::Find(name);
    Host::Camera* camera = object ? object->GetComponent<Host::Camera>() : nullptr;
    own = camera ? std::make_unique<HostCameraLens>(*camera) : nullptr;
    return own.get();
  };
  m_Screen = [](int& width, int& height) {
    const auto& display = Host::Engine::Current().GetDisplay();
    width = display.Width();
    height = display.Height();
  };
}

CameraManagerComponent::~CameraManagerComponent() = default;

float CameraManagerComponent::OrthographicSize() { return QualityManager::Design_Height / PixelsPerUnit; }

float CameraManagerComponent::FactorSize(int screenWidth, int screenHeight) {
  const float baseSize = OrthographicSize();
  if (screenWidth <= 0 || screenHeight <= 0) return baseSize;
  const double aspect = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
  const float design = QualityManager::Design_Width / QualityManager::Design_Height;
  if (aspect > design) return baseSize;
  // On a 1024 by 768 screen the aspect is 1.333, so the size is 1.778 / 1.333 * 5.4 = 7.2.
  return static_cast<float>(static_cast<double>(design) / aspect * static_cast<double>(baseSize));
}

void CameraManagerComponent::SetFactor() {
  ICameraLens* cam = Main_Camera();
  if (!cam) return;
  // Without a screen reader the size stays 0 by 0, for which FactorSize gives the base size.
  int w = 0, h = 0;
  if (m_Screen) m_Screen(w, h);
  cam->SetOrthographicSize(FactorSize(w, h));
}

void CameraManagerComponent::ResetMainCam() {
  ICameraLens* cam = Main_Camera();
  if (!cam) return;
  // The size set below is the plain design size, so a fit made by SetFactor is lost until that is
  // called again.
  cam->SetPosition(Host::Vector3(0.0f, 0.0f, -10.0f));
  cam->SetOrthographicSize(OrthographicSize());
}

}  // namespace Corvane

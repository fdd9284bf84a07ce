/*
 * Adapts a host camera to ICameraLens by forwarding each call through a handle. The getters and
 * setters do not test the handle themselves, so a caller has to ask IsAlive first, as the camera
 * manager's Find does before it returns a cached lens.
 */
#pragma once
// A host camera component seen as the lens the camera manager drives.
#include "platform/host/camera/Camera.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "services/camera/ICameraLens.h"

namespace Corvane {

class HostCameraLens : public ICameraLens {
 public:
  explicit HostCameraLens(Host::Camera& camera) : m_Camera(camera) {}

  // Null in the same cases in which IsAlive is false.
  Host::Camera* Camera() const { return m_Camera.Get(); }
  bool IsAlive() const override { return m_Camera.Get() != nullptr; }
  float OrthographicSize() const override { return m_Camera->OrthographicSize(); }
  void SetOrthographicSize(float size) override { m_Camera->SetOrthographicSize(size); }
  void SetPosition(const Host::Vector3& position) override { m_Camera->GetTransform().SetPosition(position); }
  Host::Vector3 Position() const override { return m_Camera->GetTransform().Position(); }
  void SetOrthographic2D(int cullingMask, float size) override {
    m_Camera->SetClearFlags(Host::CameraClearFlags::SolidColor);
    m_Camera->SetBackgroundColor(Host::Color::Black());
    m_Camera->SetCullingMask(cullingMask);
    m_Camera->SetOrthographicSize(size);
    m_Camera->SetRenderingPath(Host::RenderingPath::Forward);
    m_Camera->SetDepth(-10.0f);
    m_Camera->SetOrthographic(true);
    // Comes last, when the size and the orthographic flag are already in place.
    m_Camera->ResetProjectionMatrix();
  }

 private:
  // The lens does not own the camera. The scene can destroy it while the manager still caches the
  // lens, and the handle lets IsAlive notice that.
  Host::Handle<Host::Camera> m_Camera;
};

}  // namespace Corvane

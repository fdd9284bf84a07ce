#pragma once
// A camera: the projection settings code sets and reads, and conversion between
// screen pixels and world points. Headless nothing is drawn.
#include <cstdint>

#include "platform/host/math/Color.h"
#include "platform/host/scene/Component.h"
#include "platform/host/math/Vector3.h"

namespace Host {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class RenderingPath { UsePlayerSettings, Forward, Deferred };

class Camera : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

  static constexpr const char* kMainCameraName = "Main Camera";

  // The camera on the active object named "Main Camera", else the first active
  // camera; null when there is none.
  static Camera* Main();

  bool Orthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  float OrthographicSize() const { return m_OrthographicSize; }  // half the view height
  void SetOrthographicSize(float size) { m_OrthographicSize = size; }
  float FieldOfView() const { return m_FieldOfView; }  // vertical, degrees
  void SetFieldOfView(float fov) { m_FieldOfView = fov; }
  float Depth() const { return m_Depth; }
  void SetDepth(float depth) { m_Depth = depth; }
  int32_t CullingMask() const { return m_CullingMask; }
  void SetCullingMask(int32_t mask) { m_CullingMask = mask; }
  CameraClearFlags ClearFlags() const { return m_ClearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
  Color BackgroundColor() const { return m_Background; }
  void SetBackgroundColor(Color c) { m_Background = c; }
  Host::RenderingPath GetRenderingPath() const { return m_RenderingPath; }
  void SetRenderingPath(Host::RenderingPath path) { m_RenderingPath = path; }
  void ResetProjectionMatrix() { ++m_ProjectionResets; }
  int ProjectionResets() const { return m_ProjectionResets; }

  float Aspect() const;  // of the current display
  // Screen pixels (origin bottom-left; z = distance in front of the camera).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 protected:
  // The graph keeps its live cameras, so Main needs no search of every component.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_Orthographic = true;
  float m_OrthographicSize = 5.0f;
  float m_FieldOfView = 60.0f;
  float m_Depth = 0.0f;
  int32_t m_CullingMask = -1;
  CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
  Color m_Background{0.19f, 0.30f, 0.47f, 0.0f};
  Host::RenderingPath m_RenderingPath = Host::RenderingPath::UsePlayerSettings;
  int m_ProjectionResets = 0;
};

}  // namespace Host

/*
 * Picks the main camera from the graph's list of live cameras and converts between screen pixels
 * and world points. The enable and disable hooks keep that list current and sorted by id, an order
 * Main relies on for its fallback. Both conversions share one half-extent calculation and read the
 * display's size at each call, so a new resolution applies from the next conversion.
 */
#include "platform/host/camera/Camera.h"


#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* cam : SceneGraph::Current().LiveCameras()) {
    if (cam->GetGameObject().Name() == kMainCameraName) return cam;
    if (first == nullptr) first = cam;
  }
  return first;
}

void Camera::OnEnable() {
  auto& cameras = GetGameObject().Graph().m_LiveCameras;
  // In creation order, as a search of the graph's components would find them.
  const auto at = std::lower_bound(cameras.begin(), cameras.end(), this,
                                   [](const Camera* a, const Camera* b) { return a->Id() < b->Id(); });
  cameras.insert(at, this);
}

void Camera::OnDisable() { std::erase(GetGameObject().Graph().m_LiveCameras, this); }

float Camera::Aspect() const {
  const Display& d = GetGameObject().Graph().GetEngine().GetDisplay();
  return d.Height() > 0 ? static_cast<float>(d.Width()) / static_cast<float>(d.Height()) : 1.0f;
}

namespace {
// Half extents of the view at distance z in front of the camera.
void HalfExtents(const Camera& cam, float z, float& halfW, float& halfH) {
  if (cam.Orthographic()) {
    halfH = cam.OrthographicSize();
  } else {
    // Dividing by 360 halves the angle and turns degrees into radians in one go: 60 degrees at z =
    // 10 gives tan(30 degrees) * 10, about 5.77.
    halfH = std::tan(cam.FieldOfView() * std::numbers::pi_v<float> / 360.0f) * z;
  }
  halfW = halfH * cam.Aspect();
}
}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Display& d = GetGameObject().Graph().GetEngine().GetDisplay();
  float halfW, halfH;
  HalfExtents(*this, screen.z, halfW, halfH);
  // Maps pixels to -1..1: on a width of 1920, x = 480 gives -0.5. A display without size counts as
  // the centre.
  const float nx = d.Width() > 0 ? screen.x / static_cast<float>(d.Width()) * 2.0f - 1.0f : 0.0f;
  const float ny = d.Height() > 0 ? screen.y / static_cast<float>(d.Height()) * 2.0f - 1.0f : 0.0f;
  const Transform& t = GetTransform();
  // TransformPoint applies the object's scale, so it is divided out first; a scaled camera object
  // would otherwise stretch the view.
  return t.TransformPoint(Vector3::InverseScale({nx * halfW, ny * halfH, screen.z}, t.LossyScale()));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Display& d = GetGameObject().Graph().GetEngine().GetDisplay();
  const Transform& t = GetTransform();
  const Vector3 local = Vector3::Scale(t.InverseTransformPoint(world), t.LossyScale());
  float halfW, halfH;
  HalfExtents(*this, local.z, halfW, halfH);
  const float nx = halfW != 0.0f ? local.x / halfW : 0.0f;
  const float ny = halfH != 0.0f ? local.y / halfH : 0.0f;
  return {(nx + 1.0f) * 0.5f * static_cast<float>(d.Width()), (ny + 1.0f) * 0.5f * static_cast<float>(d.Height()),
          local.z};
}

}  // namespace Host

#pragma once
// A virtual camera: a view the main camera may show. It follows a target through
// a framing body (offset, camera distance, damping per axis), has an orthographic
// lens size and a priority. The CameraBrain on the main camera shows the live
// virtual camera of highest priority (the most recently enabled one among equals).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/math/Vector3.h"

namespace Host {

// How a virtual camera frames its target.
struct FramingBody {
  Vector3 damping{1.0f, 1.0f, 1.0f};  // seconds to close most of the distance; 0 snaps
  Vector3 offset;                     // from the target
  float cameraDistance = 10.0f;       // along -z from the target
};

class VirtualCamera final : public Component {
 public:
  using FramingBody = Host::FramingBody;

  // Priority, lens, target and framing body; the copy starts where its target is
  // and is filed in its own graph's set when it goes live.
  std::unique_ptr<Component> Clone() const override;

  int Priority() const { return m_Priority; }
  void SetPriority(int priority) { m_Priority = priority; }
  float OrthographicSize() const { return m_LensSize; }
  void SetOrthographicSize(float size) { m_LensSize = size; }

  void SetFollow(Transform* target);
  Transform* Follow() const;
  // The framing body, made on first use (without one the camera stays where its
  // own object is).
  FramingBody& AddFramingBody();
  FramingBody* GetFramingBody() { return m_Body ? &*m_Body : nullptr; }

  // Where it looks from now (its object's position once updated).
  Vector3 StatePosition() const;
  // One step of following, dt seconds of rendered time (the brain calls it).
  void UpdateState(float dt);
  // Among the cameras of its graph, later activations have larger numbers.
  uint64_t ActivationOrder() const { return m_ActivationOrder; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_Priority = 10;
  float m_LensSize = 5.0f;
  Handle<GameObject> m_Follow;
  std::optional<FramingBody> m_Body;
  bool m_HasState = false;
  uint64_t m_ActivationOrder = 0;
};

}  // namespace Host

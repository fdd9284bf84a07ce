#pragma once
// Sits on the main camera and shows the live virtual camera of highest priority:
// its position and lens size. When that camera changes, the view blends from
// where it was to the new camera over the blend time (ease in and out). Runs in
// LateUpdate on rendered time, after everything that moves targets.
#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/camera/VirtualCamera.h"

namespace Host {

class Camera;

class CameraBrain final : public Component {
 public:
  // The blend time; the copy has no active camera and no blend of its own yet.
  std::unique_ptr<Component> Clone() const override;
  float DefaultBlend() const { return m_BlendTime; }
  void SetDefaultBlend(float seconds) { m_BlendTime = seconds > 0.0f ? seconds : 0.0f; }

  VirtualCamera* ActiveVirtualCamera() const { return m_Active.Get(); }
  bool IsBlending() const { return m_Blending; }
  // 0 at the start of a blend, 1 when done (1 when not blending).
  float BlendProgress() const;

  // One step (LateUpdate does it with the frame time).
  void Step(float dt);

 protected:
  void LateUpdate() override;

 private:
  VirtualCamera* Choose() const;

  float m_BlendTime = 2.0f;
  Handle<VirtualCamera> m_Active;
  bool m_Blending = false;
  float m_BlendElapsed = 0.0f;
  Vector3 m_FromPosition;
  float m_FromSize = 5.0f;
};

}  // namespace Host

/*
 * Drives the real camera from the graph's live virtual cameras. Each LateUpdate first moves the
 * virtual cameras, then chooses one and writes its position, and its lens size when the object has
 * a Camera, eased from the view saved at the last switch. The choice is made afresh on each step,
 * so a changed priority needs no notification.
 */
#include "platform/host/camera/CameraBrain.h"

#include "platform/host/camera/Camera.h"
#include "platform/host/tween/Ease.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

std::unique_ptr<Component> CameraBrain::Clone() const {
  auto copy = std::make_unique<CameraBrain>();
  copy->SetEnabled(Enabled());
  copy->m_BlendTime = m_BlendTime;
  return copy;
}

float CameraBrain::BlendProgress() const {
  if (!m_Blending || m_BlendTime <= 0.0f) return 1.0f;
  return m_BlendElapsed / m_BlendTime;
}

VirtualCamera* CameraBrain::Choose() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : GetGameObject().Graph().Cameras().Live()) {
    if (best == nullptr || v->Priority() > best->Priority() ||
        (v->Priority() == best->Priority() && v->ActivationOrder() > best->ActivationOrder()))
      best = v;
  }
  return best;
}

void CameraBrain::Step(float dt) {
  Camera* cam = GetGameObject().GetComponent<Camera>();
  for (VirtualCamera* v : GetGameObject().Graph().Cameras().Live()) v->UpdateState(dt);
  VirtualCamera* chosen = Choose();
  if (chosen == nullptr) {
    // Forgetting the active camera makes the next one to go live a cut instead of a blend.
    m_Active = nullptr;
    m_Blending = false;
    return;
  }
  Transform& self = GetTransform();
  if (chosen != m_Active.Get()) {
    // A cut for the first camera, a blend from the current view afterwards.
    m_Blending = m_Active.Get() != nullptr && m_BlendTime > 0.0f;
    m_BlendElapsed = 0.0f;
    // The start is the view as it stands, so a switch in the middle of a blend continues from
    // there without a jump.
    m_FromPosition = self.Position();
    m_FromSize = cam != nullptr ? cam->OrthographicSize() : chosen->OrthographicSize();
    m_Active = chosen;
  } else if (m_Blending) {
    m_BlendElapsed += dt;
    if (m_BlendElapsed >= m_BlendTime) m_Blending = false;
  }
  const float t = m_Blending ? Evaluate(Ease::InOutSine, m_BlendElapsed / m_BlendTime) : 1.0f;
  // With t = 1 the saved start drops out; that is how a cut arrives at once.
  self.SetPosition(Vector3::Lerp(m_FromPosition, chosen->StatePosition(), t));
  if (cam != nullptr) cam->SetOrthographicSize(m_FromSize + (chosen->OrthographicSize() - m_FromSize) * t);
}

void CameraBrain::LateUpdate() { Step(GetGameObject().Graph().GetEngine().GetTime().DeltaTime()); }

}  // namespace Host

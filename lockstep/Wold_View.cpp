/*
 * Starts the opening and closing frame arrays on the world's scheduler and routes their fired game
 * commands back into that world; separately, it shakes the main camera through the tween manager.
 * Init has to come first, as it builds the callback that both arrays are started with and enables
 * the prepared shake.
 */
#include "lockstep/Wold_View.h"

#include "lockstep/WorldBase.h"
#include "lockstep/WorldOf.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane {

bool Wold_View::Init() {
  // The callback captures this view, so the view must outlive every trigger started with it.
  m_Handle_Act_Cache = [this](const TriggerFire& fire) { Handle_Act(fire); };
  m_ShakePrepared = true;
  return CNodeBehaviour::Init();
}

bool Wold_View::Shut() {
  if (Host::Camera* cam = Host::Camera::Main()) Host::Engine::Current().Tweens().Kill(cam->GetGameObject());
  m_ShakePrepared = false;
  return CNodeBehaviour::Shut();
}

WorldBase* Wold_View::World() const { return m_World != nullptr ? m_World : WorldOf(*this); }

void Wold_View::Handle_Act(const TriggerFire& fire) {
  WorldBase* world = World();
  // The cast is unchecked: a trigger using this action must carry a GameCommand as its first
  // object. Time triggers carry none and are ignored.
  if (world != nullptr && fire.Obj1 != nullptr) world->HandleGameCommand(*static_cast<GameCommand*>(fire.Obj1));
}

void Wold_View::ReadyStart() {
  if (World() != nullptr && World()->World_TimeTrigger() != nullptr)
    World()->World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(OpeningArray, 0, m_Handle_Act_Cache);
}

void Wold_View::ReadyFinish() {
  if (World() != nullptr && World()->World_TimeTrigger() != nullptr)
    World()->World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(ClosingArray, 0, m_Handle_Act_Cache);
}

void Wold_View::PlayCamShake() {
  if (m_ShakePrepared) ShakePosition(0.3f, 0.05f, 30, 90.0f, true);
}

void Wold_View::ShakePosition(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Host::Camera* cam = Host::Camera::Main();
  if (cam == nullptr) return;
  Host::Transform& t = cam->GetGameObject().GetTransform();
  // The fixed rest position is used, not the camera's current one, so a shake begun during another
  // still ends at rest.
  const Host::Vector3 home = m_Main_Cam_V3;
  Host::Engine::Current()
      .Tweens()
      .Shake(t, duration, Host::Vector3(strength, strength, strength), vibrato, randomness, fadeOut)
      .OnComplete([&t, home] { t.SetLocalPosition(home); });
}

}  // namespace Corvane

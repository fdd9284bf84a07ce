#include "ui/cameffects/Cam_Shake.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane {

void Cam_Shake::Play_CamEft(Action finish, Host::Transform& camera, float seconds, float strength, int vibrato) {
  m_Tsf_Cam = &camera;
  m_act_finish = std::move(finish);
  // Bound to this effect: the shake ends with it, camera or not.
  auto shake = Host::TweenManager::MakeShake(camera, seconds, {strength, strength, 0.0f}, vibrato, 90.0f, true);
  NewSequence().Append(std::move(shake));
}

}  // namespace Corvane

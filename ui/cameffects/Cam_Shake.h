#pragma once
// A camera shake; the picture itself passes unchanged.
#include "platform/host/scene/Transform.h"
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_Shake : public CamEftBase {
 public:
  Host::Transform* m_Tsf_Cam = nullptr;

  // Shakes the transform's local position (x and y) for the seconds, fading out.
  void Play_CamEft(Action finish, Host::Transform& camera, float seconds, float strength, int vibrato = 10);
};

}  // namespace Corvane

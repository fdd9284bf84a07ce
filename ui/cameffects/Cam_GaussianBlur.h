#pragma once
// A blur that grows to its full size.
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_GaussianBlur : public CamEftBase {
 public:
  static constexpr const char* ShaderName = "ASE/Blur_GaussianBlur";
  static constexpr float Max_Size = 5.0f;
  float Size = 0.0f;

  void Play_CamEft(Action finish, float seconds);
  void InitShader() override { m_SCShader = Host::ImageEffects::Find(ShaderName); }

 protected:
  void SetParameters(Host::Material& m) override;
};

}  // namespace Corvane

#pragma once
// A dissolve of the picture through a noise texture.
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_Dissolve : public CamEftBase {
 public:
  static constexpr const char* ShaderName = "ASE/SwitchScene_Dissolve";
  std::string m_Tex_Noise;
  float m_DissolveThreshold = 0.0f;

  void Play_CamEft(Action finish, std::string noise, float from, float to, float seconds);
  void InitShader() override { m_SCShader = Host::ImageEffects::Find(ShaderName); }

 protected:
  void SetParameters(Host::Material& m) override;
};

}  // namespace Corvane

#pragma once
// A ripple across the picture, along x and then along y.
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_Ripple : public CamEftBase {
 public:
  static constexpr const char* ShaderName = "ASE/ASE_SwitchScene_Ripple";
  std::string m_Tex_Noise;
  std::array<float, 4> m_uv_vt{};

  // x moves in t, then y in t.
  void Play_CamEft(Action finish, std::string texture, float x, float y, float t);
  void InitShader() override { m_SCShader = Host::ImageEffects::Find(ShaderName); }

 protected:
  void SetParameters(Host::Material& m) override;
};

}  // namespace Corvane

#pragma once
// A wave running out from a point of the picture.
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_Wave : public CamEftBase {
 public:
  static constexpr const char* ShaderName = "ASE/SwitchScene_Wave";
  float m_len = 0.0f;
  float m_vt = 0.0f;
  std::array<float, 4> m_pt{0.5f, 0.5f, 0.0f, 0.0f};

  void Play_CamEft(Action finish, float x, float y, float length, float seconds);
  void InitShader() override { m_SCShader = Host::ImageEffects::Find(ShaderName); }

 protected:
  void SetParameters(Host::Material& m) override;
};

}  // namespace Corvane

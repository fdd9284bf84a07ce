#pragma once
// A colour fade: cover, hold while the caller switches what is behind, uncover.
#include "ui/cameffects/CamEftBase.h"

namespace Corvane {

class Cam_Fade : public CamEftBase {
 public:
  static constexpr int Shader_AssetId = 0;
  float m_fblack = 0.0f;
  Host::Color m_color = Host::Color::White();

  // Covers in t, calls the mid-point action, holds t, uncovers in t.
  void Play_CamEft(float r, float g, float b, float a, float t, Action mid, Action finish);
  void InitShader() override;

 protected:
  void SetParameters(Host::Material& m) override;
};

}  // namespace Corvane

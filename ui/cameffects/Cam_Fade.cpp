/*
 * Raises a cover factor to 1, holds it and lowers it to 0 in one sequence, with the mid-point
 * action run between the rise and the hold.
 */
#include "ui/cameffects/Cam_Fade.h"

#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane {

void Cam_Fade::InitShader() {
  try {
    if (auto* rmm = ResourcesManagerMoudle()) m_SCShader = rmm->LoadAssetById<Host::Shader>(Shader_AssetId);
  } catch (const std::exception&) {
    m_SCShader = nullptr;  // images pass unchanged
  }
}

void Cam_Fade::Play_CamEft(float r, float g, float b, float a, float t, Action mid, Action finish) {
  m_color = Host::Color{r, g, b, a};
  m_act_finish = std::move(finish);
  m_fblack = 0.0f;
  Host::Sequence& seq = NewSequence();
  seq.Append(To(m_fblack, 1.0f, t));
  // With t = 0.5 this runs at 0.5 s, the hold lasts until 1.0 s and the picture is clear at 1.5 s.
  seq.AppendCallback([this, mid = std::move(mid)] {
    if (mid) mid(*this);
  });
  seq.AppendInterval(t);
  seq.Append(To(m_fblack, 0.0f, t));
}

void Cam_Fade::SetParameters(Host::Material& m) {
  m.SetFloat("_fblack", m_fblack);
  m.SetColor("_Color0", m_color);
}

}  // namespace Corvane

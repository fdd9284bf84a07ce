/*
 * Moves the first two components of one vector in turn, so with t = 1 the whole ripple takes two
 * seconds.
 */
#include "ui/cameffects/Cam_Ripple.h"

namespace Corvane {

void Cam_Ripple::Play_CamEft(Action finish, std::string texture, float x, float y, float t) {
  m_act_finish = std::move(finish);
  m_Tex_Noise = std::move(texture);
  Host::Sequence& seq = NewSequence();
  seq.Append(To(m_uv_vt[0], x, t));
  seq.Append(To(m_uv_vt[1], y, t));
}

void Cam_Ripple::SetParameters(Host::Material& m) {
  m.SetTexture("_DecorativeTex", m_Tex_Noise);
  m.SetVector4("_UvVector", m_uv_vt);
}

}  // namespace Corvane

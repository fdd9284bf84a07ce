/*
 * Runs a progress value from 0 to 1 while the wave's length and origin stay fixed for the whole
 * play.
 */
#include "ui/cameffects/Cam_Wave.h"

namespace Corvane {

void Cam_Wave::Play_CamEft(Action finish, float x, float y, float length, float seconds) {
  m_act_finish = std::move(finish);
  m_len = length;
  m_vt = 0.0f;
  m_pt = {x, y, 0.0f, 0.0f};
  NewSequence().Append(To(m_vt, 1.0f, seconds));
}

void Cam_Wave::SetParameters(Host::Material& m) {
  m.SetFloat("_Value_Len", m_len);
  m.SetFloat("_Value_Vt", m_vt);
  m.SetVector4("_PtValue", m_pt);
}

}  // namespace Corvane

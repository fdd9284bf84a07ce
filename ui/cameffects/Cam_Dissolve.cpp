/*
 * Moves a threshold between two given values in one sequence, while SetParameters hands its
 * current value and the noise texture to the material.
 */
#include "ui/cameffects/Cam_Dissolve.h"

namespace Corvane {

void Cam_Dissolve::Play_CamEft(Action finish, std::string noise, float from, float to, float seconds) {
  m_act_finish = std::move(finish);
  m_Tex_Noise = std::move(noise);
  m_DissolveThreshold = from;
  NewSequence().Append(To(m_DissolveThreshold, to, seconds));
}

void Cam_Dissolve::SetParameters(Host::Material& m) {
  m.SetTexture("_DissolveMap", m_Tex_Noise);
  m.SetFloat("_DissolveThreshold", m_DissolveThreshold);
}

}  // namespace Corvane

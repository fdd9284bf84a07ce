/*
 * Tweens the blur size from its current value to Max_Size and passes it on with the display's
 * size, read afresh whenever the parameters are set.
 */
#include "ui/cameffects/Cam_GaussianBlur.h"

#include "platform/host/camera/Display.h"
#include "platform/host/engine/Engine.h"

namespace Corvane {

void Cam_GaussianBlur::Play_CamEft(Action finish, float seconds) {
  m_act_finish = std::move(finish);
  NewSequence().Append(To(Size, Max_Size, seconds));
}

void Cam_GaussianBlur::SetParameters(Host::Material& m) {
  const Host::Display& d = Host::Engine::Current().GetDisplay();
  m.SetFloat("_Distortion", Size);
  m.SetVector4("_ScreenResolution", {static_cast<float>(d.Width()), static_cast<float>(d.Height()), 0.0f, 0.0f});
}

}  // namespace Corvane

#pragma once
// A dissolve cut-off on an image's material ("_DissolveFactor").
#include "platform/host/ui/Image.h"
#include "ui/effects/UIEftBase.h"

namespace Corvane {

class UIEft_Cutoff : public UIEftBase {
 public:
  float DissolveFactor = 0.0f;

  Host::Material* Mat() override {
    if (!m_Img) m_Img = GetGameObject().GetComponent<Host::Image>();
    return m_Img ? &m_Img->GetMaterial() : nullptr;
  }
  // Tweens the factor from its current value to `end`; `start` is not used.
  void AppearAct(float start, float end, float seconds);

 protected:
  void Update() override {
    if (Host::Material* m = Mat()) m->SetFloat("_DissolveFactor", DissolveFactor);
  }

 private:
  Host::Handle<Host::Image> m_Img;
};

}  // namespace Corvane

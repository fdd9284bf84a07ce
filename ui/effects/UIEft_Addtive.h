#pragma once
// An additive factor on an image's material ("_Factor"), set by the menus.
#include "platform/host/ui/Image.h"
#include "ui/effects/UIEftBase.h"

namespace Corvane {

class UIEft_Addtive : public UIEftBase {
 public:
  float Factor = 0.0f;

  Host::Material* Mat() override {
    if (!m_Img) m_Img = GetGameObject().GetComponent<Host::Image>();
    return m_Img ? &m_Img->GetMaterial() : nullptr;
  }

 protected:
  void Update() override {
    if (Host::Material* m = Mat()) m->SetFloat("_Factor", Factor);
  }

 private:
  Host::Handle<Host::Image> m_Img;
};

}  // namespace Corvane

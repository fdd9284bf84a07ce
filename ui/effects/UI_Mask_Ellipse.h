#pragma once
// The elliptic mask of the tutorial guides on an image's material: "_Center"
// (four floats), "_Width" and "_Height".
#include <array>

#include "platform/host/ui/Image.h"
#include "platform/host/scene/Component.h"

namespace Corvane {

class UI_Mask_Ellipse : public Host::Component {
 public:
  std::array<float, 4> V4_Center{};
  float F_Width = 0.0f;
  float F_Height = 0.0f;

  Host::Material* Mat() {
    if (!m_Img) m_Img = GetGameObject().GetComponent<Host::Image>();
    return m_Img ? &m_Img->GetMaterial() : nullptr;
  }

 protected:
  void Update() override {
    Host::Material* m = Mat();
    if (m == nullptr) return;
    m->SetVector4("_Center", V4_Center);
    m->SetFloat("_Width", F_Width);
    m->SetFloat("_Height", F_Height);
  }

 private:
  Host::Handle<Host::Image> m_Img;
};

}  // namespace Corvane

/*
 * Pushes a public factor into the image's material on each update, so whatever changes the factor
 * moves the effect.
 */
#pragma once
// The game-select dissolve on a raw image's material ("_DissolveThreshold").
#include "platform/host/ui/RawImage.h"
#include "ui/effects/UIEftBase.h"

namespace Corvane {

class UIEft_SelectGame : public UIEftBase {
 public:
  float Factor = 0.0f;

  // Looks the image up until the handle holds one; without an image it returns null and Update
  // writes nothing.
  Host::Material* Mat() override {
    if (!m_RImg) m_RImg = GetGameObject().GetComponent<Host::RawImage>();
    return m_RImg ? &m_RImg->GetMaterial() : nullptr;
  }

 protected:
  void Update() override {
    if (Host::Material* m = Mat()) m->SetFloat("_DissolveThreshold", Factor);
  }

 private:
  Host::Handle<Host::RawImage> m_RImg;
};

}  // namespace Corvane

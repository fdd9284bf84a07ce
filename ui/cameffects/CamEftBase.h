#pragma once
// Full-screen camera transitions. An effect is added to a camera for one
// transition: when it starts it picks its shader, each rendered image of the
// camera passes through its material with the current values, one sequence drives
// those values, and at the end the finish callback runs and the effect removes
// itself. Every sequence an effect starts is bound to it: finishing or destroying
// the effect ends them all, so none writes to a removed effect.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/assets/Shader.h"
#include "platform/host/math/Color.h"
#include "platform/host/present/Material.h"
#include "platform/host/scene/Component.h"
#include "platform/host/tween/Ease.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/ui/ImageEffect.h"

namespace Corvane {

class ResourcesManagerMoudle;
using ResourcesModule = ResourcesManagerMoudle;

class CamEftBase : public Host::Component, public Host::IImageEffect {
 public:
  using Action = std::function<void(CamEftBase&)>;

  Host::Material* SCMaterial();
  const std::shared_ptr<Host::Shader>& SCShader() const { return m_SCShader; }
  // The easing of the whole sequence when set before playing.
  const std::optional<Host::Ease>& Anim_Curve() const { return m_Anim_Curve; }
  void Anim_Curve(std::optional<Host::Ease> curve) { m_Anim_Curve = curve; }
  static ResourcesModule* ResourcesManagerMoudle();

  void OnRenderImage(const Host::RenderImage& source, Host::RenderImage& destination) override;
  virtual void InitShader() {}
  virtual void OnRenderImageMat(const Host::RenderImage& source, Host::RenderImage& destination);
  // The finish callback, then the effect removes itself.
  virtual void OnFinsh();

 protected:
  void Start() override;
  void OnDestroy() override;
  // Sets this effect's parameters on its material.
  virtual void SetParameters(Host::Material&) {}
  // A new sequence bound to this effect; on completion the effect finishes.
  Host::Sequence& NewSequence();
  // A tween of one of the effect's floats.
  std::unique_ptr<Host::Tween> To(float& value, float end, float seconds);

  std::shared_ptr<Host::Shader> m_SCShader;
  std::unique_ptr<Host::Material> m_SCMaterial;
  Action m_act_finish;
  std::optional<Host::Ease> m_Anim_Curve;
};

}  // namespace Corvane

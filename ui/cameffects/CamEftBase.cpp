/*
 * Runs the life shared by the camera transitions. Start lets the subclass pick its shader,
 * OnRenderImage then blits either through the material or straight across, and a subclass's play
 * method stores the finish callback and fills a sequence from NewSequence. Completion of that
 * sequence leads to OnFinsh, which ends the component.
 */
#include "ui/cameffects/CamEftBase.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/tween/TweenManager.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

ResourcesModule* CamEftBase::ResourcesManagerMoudle() {
  return ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
}

Host::Material* CamEftBase::SCMaterial() {
  // OnRenderImage tests the shader before calling OnRenderImageMat, which is what lets that method
  // dereference this result.
  if (!m_SCShader) return nullptr;
  if (!m_SCMaterial) m_SCMaterial = std::make_unique<Host::Material>(m_SCShader->shaderName);
  return m_SCMaterial.get();
}

void CamEftBase::Start() {
  if (Host::ImageEffects::Supported()) InitShader();
}

void CamEftBase::OnDestroy() {
  Tweens().Kill(*this);
  m_SCMaterial.reset();
}

void CamEftBase::OnRenderImage(const Host::RenderImage& source, Host::RenderImage& destination) {
  if (m_SCShader)
    OnRenderImageMat(source, destination);
  else
    Host::ImageEffects::Blit(source, destination);
}

void CamEftBase::OnRenderImageMat(const Host::RenderImage& source, Host::RenderImage& destination) {
  Host::Material* m = SCMaterial();
  SetParameters(*m);
  Host::ImageEffects::Blit(source, destination, m);
}

void CamEftBase::OnFinsh() {
  // The first sequence to complete ends the others (a second play on the same
  // values) before the component goes.
  Tweens().Kill(*this);
  // Runs from a local copy, so the function object stays alive if the callback replaces
  // m_act_finish.
  if (auto act = m_act_finish) act(*this);
  // The callback may already have destroyed the effect.
  if (!IsDestroyed()) GetGameObject().Graph().Destroy(*this);
}

Host::Sequence& CamEftBase::NewSequence() {
  Host::Sequence& seq = Tweens().CreateSequence();
  seq.SetTarget(this);
  if (m_Anim_Curve) seq.SetEase(*m_Anim_Curve);
  // The handle, unlike a raw this, yields null once the effect is gone.
  seq.OnComplete([self = Host::Handle<CamEftBase>(this)] {
    if (CamEftBase* e = self.Get()) e->OnFinsh();
  });
  return seq;
}

// The tween keeps the address of value, so pass a member of the effect, not a local.
std::unique_ptr<Host::Tween> CamEftBase::To(float& value, float end, float seconds) {
  // The pieces live inside this effect's sequences, which end with it.
  float* at = &value;
  auto tween = Host::TweenManager::MakeTo<float>([at] { return *at; }, [at](float v) { *at = v; }, end, seconds);
  tween->SetEase(Host::Ease::Linear);
  return tween;
}

}  // namespace Corvane

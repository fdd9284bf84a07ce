#include "ui/cameffects/CamEftBase.h"

#include "platform/host/camera/Display.h"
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
  if (auto act = m_act_finish) act(*this);
  if (!IsDestroyed()) GetGameObject().Graph().Destroy(*this);
}

Host::Sequence& CamEftBase::NewSequence() {
  Host::Sequence& seq = Tweens().CreateSequence();
  seq.SetTarget(this);
  if (m_Anim_Curve) seq.SetEase(*m_Anim_Curve);
  seq.OnComplete([self = Host::Handle<CamEftBase>(this)] {
    if (CamEftBase* e = self.Get()) e->OnFinsh();
  });
  return seq;
}

std::unique_ptr<Host::Tween> CamEftBase::To(float& value, float end, float seconds) {
  // The pieces live inside this effect's sequences, which end with it.
  float* at = &value;
  auto tween = Host::TweenManager::MakeTo<float>([at] { return *at; }, [at](float v) { *at = v; }, end, seconds);
  tween->SetEase(Host::Ease::Linear);
  return tween;
}

// ---- fade ---------------------------------------------------------------------

void Cam_Fade::InitShader() {
  try {
    if (auto* rmm = ResourcesManagerMoudle()) m_SCShader = rmm->LoadAssetById<Host::Shader>(Shader_AssetId);
  } catch (const std::exception&) {
    m_SCShader = nullptr;  // images pass unchanged
  }
}

void Cam_Fade::Play_CamEft(float r, float g, float b, float a, float t, Action mid, Action finish) {
  m_color = Host::Color{r, g, b, a};
  m_act_finish = std::move(finish);
  m_fblack = 0.0f;
  Host::Sequence& seq = NewSequence();
  seq.Append(To(m_fblack, 1.0f, t));
  seq.AppendCallback([this, mid = std::move(mid)] {
    if (mid) mid(*this);
  });
  seq.AppendInterval(t);
  seq.Append(To(m_fblack, 0.0f, t));
}

void Cam_Fade::SetParameters(Host::Material& m) {
  m.SetFloat("_fblack", m_fblack);
  m.SetColor("_Color0", m_color);
}

// ---- dissolve -------------------------------------------------------------------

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

// ---- blur ------------------------------------------------------------------------

void Cam_GaussianBlur::Play_CamEft(Action finish, float seconds) {
  m_act_finish = std::move(finish);
  NewSequence().Append(To(Size, Max_Size, seconds));
}

void Cam_GaussianBlur::SetParameters(Host::Material& m) {
  const Host::Display& d = Host::Engine::Current().GetDisplay();
  m.SetFloat("_Distortion", Size);
  m.SetVector4("_ScreenResolution", {static_cast<float>(d.Width()), static_cast<float>(d.Height()), 0.0f, 0.0f});
}

// ---- ripple ----------------------------------------------------------------------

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

// ---- wave ------------------------------------------------------------------------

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

// ---- shake -----------------------------------------------------------------------

void Cam_Shake::Play_CamEft(Action finish, Host::Transform& camera, float seconds, float strength, int vibrato) {
  m_Tsf_Cam = &camera;
  m_act_finish = std::move(finish);
  // Bound to this effect: the shake ends with it, camera or not.
  auto shake = Host::TweenManager::MakeShake(camera, seconds, {strength, strength, 0.0f}, vibrato, 90.0f, true);
  NewSequence().Append(std::move(shake));
}

}  // namespace Corvane

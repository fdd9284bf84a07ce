// The material effects' tweens and the television's states.
#include "framework/Rnd.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "services/common/GameCommon.h"
#include "ui/UIManagerComponent.h"
#include "ui/effects/UIEft_Cutoff.h"
#include "ui/effects/UIEft_TV.h"
#include "ui/effects/UIEft_TVName.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }

// Builds a tween over a float member of the owner; the member pointer lets one helper serve
// different fields.
template <class Owner>
std::unique_ptr<Host::Tween> MakeFloat(Owner* owner, float Owner::*field, float to, float seconds) {
  return Host::TweenManager::MakeTo<float>([owner, field] { return owner->*field; },
                                           [owner, field](float v) { owner->*field = v; }, to, seconds, owner);
}
}  // namespace

void UIEft_Cutoff::AppearAct(float /*start*/, float end, float seconds) {
  Tweens().Add(MakeFloat(this, &UIEft_Cutoff::DissolveFactor, end, seconds));
}

// ---- the name -----------------------------------------------------------------

Host::UIDissolve* UIEft_TVName::Dissolve() {
  if (!m_Dissolve) m_Dissolve = GetGameObject().GetComponent<Host::UIDissolve>();
  return m_Dissolve.Get();
}

Host::Text* UIEft_TVName::TextName() {
  if (!m_TextName) m_TextName = GetGameObject().GetComponent<Host::Text>();
  return m_TextName.Get();
}

Host::Sequence& UIEft_TVName::ChangeText(const std::string& text) {
  Host::Sequence& seq = NewSequence();
  Host::UIDissolve* d = Dissolve();
  // Without a dissolve component the text still changes, just with no fade around it.
  if (d == nullptr) {
    seq.AppendCallback([this, text] {
      if (Host::Text* t = TextName()) t->SetText(text);
    });
    return seq;
  }
  auto fade = [d](float to) {
    return Host::TweenManager::MakeTo<float>([d] { return d->EffectFactor(); }, [d](float v) { d->SetEffectFactor(v); },
                                             to, FTVACT_DIS, d);
  };
  seq.Append(fade(1.0f));
  // The text is swapped while the factor stands at 1, between the fade out and the fade back to 0.
  seq.AppendCallback([this, text] {
    if (Host::Text* t = TextName()) t->SetText(text);
  });
  seq.Append(fade(0.0f));
  return seq;
}

void UIEft_TVName::SetRndName() {
  // Stops a change still under way, which could otherwise put its older text in after this one.
  StopAct();
  ChangeText(GameCommon::Instance().GetRndName());
}

void UIEft_TVName::SetFinish(const std::string& text) {
  StopAct();
  ChangeText(text);
}

// ---- the screen -----------------------------------------------------------------

Host::Material* UIEft_TV::Mat() {
  if (!m_Img) m_Img = GetGameObject().GetComponent<Host::Image>();
  return m_Img ? &m_Img->GetMaterial() : nullptr;
}

// Tweens write only the fields; this copies them to the material each frame.
void UIEft_TV::Update() {
  const float dt = GetGameObject().Graph().GetEngine().GetTime().DeltaTime();
  TimeX += dt;
  // The clock restarts from 0 and drops the excess: 99.99 plus a step of 0.02 gives 0, not 0.01.
  if (TimeX > 100.0f) TimeX = 0.0f;
  if (Host::Material* m = Mat()) {
    m->SetFloat("_TimeX", TimeX);
    m->SetFloat("_Distortion", Distortion);
    m->SetFloat("_RGB", RGB);
  }
}

void UIEft_TV::SetNormal(const Picture& picture) {
  // Called only to fill m_Img.
  Mat();
  if (Host::Image* img = m_Img.Get()) img->SetSprite(picture);
  Distortion = FTVACT_DIS;
  RGB = FTVACT_RGB;
}

void UIEft_TV::Idle_St(const Picture& picture) {
  m_etv = EEFT_TV::E_Idle;
  SetNormal(picture);
  // Ends any running distortion or colour tween, which would otherwise overwrite the values
  // SetNormal has just set.
  StopAct();
}

void UIEft_TV::Matching_St(std::vector<Picture> pictures) {
  m_Ls_Sps = std::move(pictures);
  // Must be set before SetRndSp, which returns at once in any other state.
  m_etv = EEFT_TV::E_Matching;
  StopAct();
  SetRndSp();
}

// One round of the matching display. Each round starts a picture change and a random wait whose
// callback begins the next, until the state changes or StopAct kills the wait.
void UIEft_TV::SetRndSp() {
  if (m_etv != EEFT_TV::E_Matching) return;
  UIManagerComponent::Instance()->PlaySound(MatchingSound);
  if (!m_Ls_Sps.empty()) ChangeImage(m_Ls_Sps[static_cast<size_t>(Rnd::Range(0, static_cast<int32_t>(m_Ls_Sps.size())))]);
  // Created after the picture change on purpose: a sequence that completes kills those started
  // before it. In the reverse order the finished picture change would kill this wait and the
  // rounds would stop.
  Host::Sequence& wait = NewSequence();
  wait.AppendInterval(Rnd::Range(FRnd1, FRnd2));
  wait.AppendCallback([this] {
    SetRndSp();
    if (Corvane::UIEft_TVName* name = m_UIEft_TVName.Get()) name->SetRndName();
  });
}

Host::Sequence& UIEft_TV::ChangeImage(const Picture& picture) {
  Host::Sequence& seq = NewSequence();
  seq.Append(MakeFloat(this, &UIEft_TV::Distortion, FTVACT_DIS2, TCI));
  // The picture is swapped at the peak of the distortion, which then returns to FTVACT_DIS.
  seq.AppendCallback([this, picture] {
    Mat();
    if (Host::Image* img = m_Img.Get()) img->SetSprite(picture);
  });
  seq.Append(MakeFloat(this, &UIEft_TV::Distortion, FTVACT_DIS, TCI));
  return seq;
}

void UIEft_TV::Close_St(const Picture& picture) {
  StopAct();
  // The closing steps extend the picture change's own sequence, so they run after it. The whole
  // takes four times TCI, with the swap after the first.
  Host::Sequence& seq = ChangeImage(picture);
  seq.Append(MakeFloat(this, &UIEft_TV::Distortion, 0.0f, TCI));
  seq.Append(MakeFloat(this, &UIEft_TV::RGB, 0.0f, TCI));
}

void UIEft_TV::CloseTvChange() {
  // With the state changed, a further SetRndSp does nothing, and StopAct removes the pending wait.
  m_etv = EEFT_TV::E_Close;
  StopAct();
}

}  // namespace Corvane

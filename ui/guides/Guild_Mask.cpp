#include "ui/guides/Guild_Mask.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "ui/hud/UIHead.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

Guild_Mask::Guild_Mask(Host::GameObject& go) : m_go_mask(&go) {
  if (Host::Transform* img = go.GetTransform().Find("img_1")) {
    Host::GameObject& mask = img->GetGameObject();
    m_ui_mask = mask.GetComponent<UI_Mask_Ellipse>();
    m_guild_evtpass = mask.GetComponent<Guild_EvtPass>();
    if (!m_guild_evtpass) m_guild_evtpass = &mask.AddComponent<Guild_EvtPass>();
    m_Img_mask = mask.GetComponent<Host::Image>();
  }
  if (Host::Transform* paw = go.GetTransform().Find("go_maozhua")) {
    m_guild_maozhua = Guild_MaoZhua(paw->GetGameObject());
    m_guild_maozhua.SetActive(false);
  }
  if (Host::Transform* hint = go.GetTransform().Find("go_tishi")) {
    m_ator_tishi = hint->GetGameObject().GetComponent<Host::Animator>();
    hint->GetGameObject().SetActive(false);
  }
}

void Guild_Mask::SetPos(std::array<float, 4> centre, float width, float height) {
  UI_Mask_Ellipse* m = m_ui_mask.Get();
  if (m == nullptr) return;
  m->V4_Center = centre;
  m->F_Width = width;
  m->F_Height = height;
}

void Guild_Mask::Tishi_Appear(Host::Vector3 position) {
  Host::Animator* a = m_ator_tishi.Get();
  if (a == nullptr) return;
  Host::GameObject& go = a->GetGameObject();
  go.SetActive(false);
  go.GetTransform().SetLocalPosition(position);
  go.SetActive(true);
}

void Guild_Mask::SetRayCast(bool on) {
  if (Host::Image* i = m_Img_mask.Get()) i->SetRaycastTarget(on);
}

void Guild_Mask::ResetGuild_Evt() {
  if (Guild_EvtPass* p = m_guild_evtpass.Get()) {
    p->Res_Name.clear();
    p->Act_Guild_Tg = nullptr;
  }
}

Guild_Role::Guild_Role(Host::GameObject& go) : m_go_role(&go) {
  m_Ator = go.GetComponent<Host::Animator>();
  m_text_des = ComAt<Host::Text>(go, "go_duihua/text_des");
  m_text_ute = ComAt<Host::UIDissolve>(go, "go_duihua/text_des");
  m_Guide_Cat = ComAt<Guide_Cat>(go, "guild_cat");
  go.SetActive(false);
  if (Guide_Cat* cat = m_Guide_Cat.Get()) cat->Hide();
}

void Guild_Role::SetAppear(bool appear) {
  Guide_Cat* cat = m_Guide_Cat.Get();
  if (appear) {
    Host::TrackEntry* entry = cat != nullptr ? cat->Appear() : nullptr;
    Host::Handle<Host::Animator> ator = m_Ator;
    if (entry == nullptr) {
      if (Host::Animator* a = ator.Get()) a->SetBool("show", true);
      return;
    }
    entry->Complete = [ator](Host::TrackEntry&) {
      if (Host::Animator* a = ator.Get()) a->SetBool("show", true);
    };
    return;
  }
  if (Host::Animator* a = m_Ator.Get()) a->SetBool("show", false);
  if (cat == nullptr) return;
  Host::Handle<Guide_Cat> handle(cat);
  Host::Sequence& later = Tweens().CreateSequence();
  later.AppendInterval(Fade_Time);
  later.AppendCallback([handle] {
    if (Guide_Cat* c = handle.Get()) c->DisAppear();
  });
  later.SetTarget(cat);
}

Host::Sequence* Guild_Role::ChangeText(const std::string& text) {
  if (Guide_Cat* cat = m_Guide_Cat.Get()) cat->Talk();
  Host::Text* label = m_text_des.Get();
  Host::UIDissolve* dissolve = m_text_ute.Get();
  if (label == nullptr) return nullptr;
  if (dissolve == nullptr) {
    label->SetText(text);
    return nullptr;
  }
  Host::Handle<Host::UIDissolve> d(dissolve);
  Host::Handle<Host::Text> t(label);
  auto get = [d] { return d ? d->EffectFactor() : 0.0f; };
  auto set = [d](float v) {
    if (Host::UIDissolve* x = d.Get()) x->SetEffectFactor(v);
  };
  Host::Sequence& seq = Tweens().CreateSequence();
  seq.Append(Host::TweenManager::MakeTo<float>(get, set, 1.0f, Fade_Time));
  seq.AppendCallback([t, text] {
    if (Host::Text* x = t.Get()) x->SetText(text);
  });
  seq.Append(Host::TweenManager::MakeTo<float>(get, set, 0.0f, Fade_Time));
  seq.SetTarget(label);
  return &seq;
}

}  // namespace Corvane

/*
 * Sequences the cat and its bubble so that one follows the other: on entry the bubble waits for
 * the cat's animation, on exit the cat waits for the bubble. Text changes run as a tween sequence
 * on the dissolve factor. Delayed callbacks hold handles and test them again when they run, since
 * the objects may be gone by then.
 */
#include "ui/guides/Guild_Role.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "ui/hud/UIHead.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

Guild_Role::Guild_Role(Host::GameObject& go) : m_go_role(&go) {
  m_Ator = go.GetComponent<Host::Animator>();
  m_text_des = ComAt<Host::Text>(go, "go_duihua/text_des");
  m_text_ute = ComAt<Host::UIDissolve>(go, "go_duihua/text_des");
  m_Guide_Cat = ComAt<Guide_Cat>(go, "guild_cat");
  go.SetActive(false);
  // The cat is hidden on its own as well as through the role, so activating the role does not yet
  // start its entrance.
  if (Guide_Cat* cat = m_Guide_Cat.Get()) cat->Hide();
}

void Guild_Role::SetAppear(bool appear) {
  Guide_Cat* cat = m_Guide_Cat.Get();
  if (appear) {
    Host::TrackEntry* entry = cat != nullptr ? cat->Appear() : nullptr;
    Host::Handle<Host::Animator> ator = m_Ator;
    // With no cat or no entrance animation there is no completion to wait for, so the bubble is
    // turned on at once.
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
  // Leaves the bubble 0.3 s before the cat starts to go.
  later.AppendInterval(Fade_Time);
  later.AppendCallback([handle] {
    if (Guide_Cat* c = handle.Get()) c->DisAppear();
  });
  later.SetTarget(cat);
}

// Returns the running sequence, or null when there is no label or when the text was set at once
// for lack of a dissolve.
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
  // The text is captured by value because the caller's string may be gone by now. It is swapped at
  // factor 1, between the two 0.3 s tweens, so the change takes 0.6 s in all.
  seq.AppendCallback([t, text] {
    if (Host::Text* x = t.Get()) x->SetText(text);
  });
  seq.Append(Host::TweenManager::MakeTo<float>(get, set, 0.0f, Fade_Time));
  seq.SetTarget(label);
  return &seq;
}

}  // namespace Corvane

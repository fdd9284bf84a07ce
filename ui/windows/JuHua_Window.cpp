/*
 * Plays one animation state on opening and another on closing, and refuses to initialise without
 * an animator.
 */
#include "ui/windows/JuHua_Window.h"

#include "framework/CorvaneException.h"

namespace Corvane {

void JuHua_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_anim_open = GetGameObject().GetComponent<Host::Animator>();
  if (!m_anim_open) throw CorvaneException(GetGameObject().Name() + ": the busy window has no animator");
}

void JuHua_Window::OnOpenUI() {
  SetActive(true);
  if (Host::Animator* a = m_anim_open.Get()) a->Play(Str_JuhuaAppear);
}

void JuHua_Window::OnCloseUI() {
  // Played before the object is deactivated, just as opening activates it first, so both Play
  // calls come while it is active.
  if (Host::Animator* a = m_anim_open.Get()) a->Play(Str_JuhuaDefault);
  SetActive(false);
}

}  // namespace Corvane

/*
 * Builds one panel per side and forwards slot calls to it, with unknown slots dropped in
 * GetFrogUI. Each panel clones its life icons from a template when it is constructed, then darkens
 * them from the last to the first as lives are lost. The life index and the animator list must
 * stay in step, since the index picks the animator to darken.
 */
#include "ui/hud/RiverCrossingUI_Window.h"

#include "framework/CorvaneException.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

FrogUI::FrogUI(Host::GameObject& go) : m_Go_Frog(&go), m_UIInGame_Head(go) {
  Host::Transform* row = go.GetTransform().Find("go_rentou");
  Host::Transform* icon = row != nullptr ? row->Find("img_rentou") : nullptr;
  // Without the template no life can be made, so the window fails here instead of opening without
  // lives.
  if (icon == nullptr) throw CorvaneException(go.Name() + ": part \"go_rentou/img_rentou\" is missing");
  m_Go_RenTou = &row->GetGameObject();
  m_Pb_RenTou = &icon->GetGameObject();
  // Points at the last lit icon: 4 with five lives, and -1 once all are dark.
  m_index_life = IFrogLife - 1;
  for (int i = 0; i < IFrogLife; ++i) {
    Host::GameObject& life = SceneObjectUtility::CreateSceneObject(icon->GetGameObject(), &row->GetGameObject());
    life.SetActive(true);
    Host::Animator* ator = life.GetComponent<Host::Animator>();
    if (ator == nullptr) ator = &life.AddComponent<Host::Animator>();
    ator->SetBool("active", true);
    m_Ls_Ator.emplace_back(ator);
  }
  // The template is hidden only after the copies are made, so the row shows five icons and not
  // six.
  icon->GetGameObject().SetActive(false);
}

// Five calls take the index from 4 to -1. The index drops even when the animator is gone, so the
// count of lives stays right.
void FrogUI::ReduceLife() {
  if (m_index_life < 0) return;
  if (m_index_life < static_cast<int>(m_Ls_Ator.size()))
    if (Host::Animator* a = m_Ls_Ator[static_cast<size_t>(m_index_life)].Get()) a->SetBool("active", false);
  --m_index_life;
}

void RiverCrossingUI_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_Ls_FrogUI.clear();
  m_Ls_FrogUI.emplace_back(RequireChild("left_head"));
  m_Ls_FrogUI.emplace_back(RequireChild("right_head"));
}

FrogUI* RiverCrossingUI_Window::GetFrogUI(int slot) {
  if (slot < 0 || slot >= static_cast<int>(m_Ls_FrogUI.size())) return nullptr;
  return &m_Ls_FrogUI[static_cast<size_t>(slot)];
}

void RiverCrossingUI_Window::SetData(int slot, const GamePlayerData& data) {
  if (FrogUI* frog = GetFrogUI(slot)) frog->SetData(data);
}

void RiverCrossingUI_Window::ReduceLife(int slot) {
  if (FrogUI* frog = GetFrogUI(slot)) frog->ReduceLife();
}

}  // namespace Corvane

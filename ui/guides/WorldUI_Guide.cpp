/*
 * Holds what the tutorial guides share: binding the window's parts, pointing at a button, and
 * moving on after its click. PointAt arms the mask's pass-through with the button's name and
 * Release as its action; Release disarms it and queues the next Guild_Act. Derived guides override
 * Guild_Act with their own steps.
 */
#include "ui/guides/WorldUI_Guide.h"

namespace Corvane {

void WorldUI_Guide::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  Guild_Window_Base::OnInitUI(id, uitype, name);
  m_IGuid = 0;
  m_go_guild = &RequireChild("go_guild");
  RequireCom<Host::Image>("go_guild/img_1");
  m_guild_mask = Guild_Mask(*m_go_guild);
  m_guild_role = Guild_Role(RequireChild("go_role_duihua"));
}

void WorldUI_Guide::StartGuild() {
  // Guild_Act is virtual, so a derived guide that keeps this StartGuild enters at its own step 3.
  m_IGuid = 3;
  Guild_Act();
}

void WorldUI_Guide::Guild_Act() {
  if (m_IGuid == 0)
    if (Host::GameObject* mask = m_guild_mask.m_go_mask.Get()) mask->SetActive(true);
}

void WorldUI_Guide::RoleAppears(int textId) {
  if (Host::GameObject* role = m_guild_role.m_go_role.Get()) role->SetActive(true);
  m_guild_role.SetAppear(true);
  Say(textId);
}

void WorldUI_Guide::PointAt(Host::Button& button, bool showPaw) {
  // The ring and the paw take this local position unchanged, so they land on the button only if
  // their parents share its parent's frame.
  const Host::Vector3 at = button.GetTransform().LocalPosition();
  m_guild_mask.SetPos({at.x, at.y, at.z, 0.0f}, Hole_Size, Hole_Size);
  m_guild_mask.Tishi_Appear(at);
  if (Host::Animator* hint = m_guild_mask.m_ator_tishi.Get()) hint->SetBool("tishi3", true);
  if (Host::GameObject* paw = m_guild_mask.m_guild_maozhua.m_go_maozhua.Get()) paw->GetTransform().SetLocalPosition(at);
  if (showPaw) m_guild_mask.m_guild_maozhua.SetActive(true);
  m_guild_mask.SetRayCast(true);
  if (Guild_EvtPass* pass = m_guild_mask.m_guild_evtpass.Get()) {
    // The pass matches by name, so other objects of the same name under the pointer would get the
    // touch too.
    pass->Res_Name = button.GetGameObject().Name();
    pass->Act_Guild_Tg = [this] { Release(); };
  }
}

void WorldUI_Guide::Release() {
  // Raised before the wait, so the queued Guild_Act sees the new step, as when 2 becomes 3 after
  // the left button.
  ++m_IGuid;
  // Cleared at once, so a second click during the 5 s wait cannot raise the step again.
  m_guild_mask.ResetGuild_Evt();
  m_guild_mask.SetRayCast(false);
  m_guild_mask.SetPos(Origin, Full_Width, Full_Height);
  m_guild_mask.m_guild_maozhua.SetActive(false);
  if (Host::Animator* hint = m_guild_mask.m_ator_tishi.Get()) hint->GetGameObject().SetActive(false);
  After(5.0f);
}

}  // namespace Corvane

#include "ui/guides/WorldUI_Guide.h"

#include "platform/host/engine/LogConsole.h"
#include "ui/UIManagerComponent.h"
#include "ui/hud/CowboyUI_Window.h"
#include "ui/hud/PellocUI_Window.h"

namespace Corvane {

namespace {
struct PellocSteps {
  WorldUI_Guide::WorldStep prepare;
  WorldUI_Guide::WorldStep mouse;
};
PellocSteps& Pelloc() {
  static PellocSteps steps;
  return steps;
}
WorldUI_Guide::WorldStep& CowboyPrepare() {
  static WorldUI_Guide::WorldStep step;
  return step;
}
void Run(const WorldUI_Guide::WorldStep& step, WorldBase* world) {
  if (step && world != nullptr) step(*world);
}
constexpr std::array<float, 4> Origin{};
}  // namespace

void WorldUI_Guide::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  Guild_Window_Base::OnInitUI(id, uitype, name);
  m_IGuid = 0;
  m_go_guild = &RequireChild("go_guild");
  RequireCom<Host::Image>("go_guild/img_1");
  m_guild_mask = Guild_Mask(*m_go_guild);
  m_guild_role = Guild_Role(RequireChild("go_role_duihua"));
}

void WorldUI_Guide::StartGuild() {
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
  const Host::Vector3 at = button.GetTransform().LocalPosition();
  m_guild_mask.SetPos({at.x, at.y, at.z, 0.0f}, Hole_Size, Hole_Size);
  m_guild_mask.Tishi_Appear(at);
  if (Host::Animator* hint = m_guild_mask.m_ator_tishi.Get()) hint->SetBool("tishi3", true);
  if (Host::GameObject* paw = m_guild_mask.m_guild_maozhua.m_go_maozhua.Get()) paw->GetTransform().SetLocalPosition(at);
  if (showPaw) m_guild_mask.m_guild_maozhua.SetActive(true);
  m_guild_mask.SetRayCast(true);
  if (Guild_EvtPass* pass = m_guild_mask.m_guild_evtpass.Get()) {
    pass->Res_Name = button.GetGameObject().Name();
    pass->Act_Guild_Tg = [this] { Release(); };
  }
}

void WorldUI_Guide::Release() {
  ++m_IGuid;
  m_guild_mask.ResetGuild_Evt();
  m_guild_mask.SetRayCast(false);
  m_guild_mask.SetPos(Origin, Full_Width, Full_Height);
  m_guild_mask.m_guild_maozhua.SetActive(false);
  if (Host::Animator* hint = m_guild_mask.m_ator_tishi.Get()) hint->GetGameObject().SetActive(false);
  After(5.0f);
}

template <class W>
W* WorldUI_Guide::Display() {
  W* display = UIManagerComponent::Instance()->GetUI<W>();
  if (display == nullptr)
    Host::LogConsole::Instance().Write(Host::LogType::Error, GetGameObject().Name() + ": no " +
                                                                 std::string(W::ClassName) + " open; the guide stops at step " +
                                                                 std::to_string(m_IGuid));
  return display;
}

// ---- cat brawl ---------------------------------------------------------------

void Pelloc_Guild_Window::SetWorldSteps(WorldStep prepare, WorldStep mouse) {
  Pelloc() = {std::move(prepare), std::move(mouse)};
}

void Pelloc_Guild_Window::StartGuild() {
  m_IGuid = 0;
  m_guild_mask.SetPos(Origin, 0.0f, 0.0f);
  Guild_Act();
}

void Pelloc_Guild_Window::Guild_Act() {
  switch (m_IGuid) {
    case 0:
      if (Host::GameObject* mask = m_guild_mask.m_go_mask.Get()) mask->SetActive(true);
      Run(Pelloc().prepare, m_World_Pelloc);
      DelayAction(3.0f, [this] {
        RoleAppears(45);
        m_IGuid = 1;
        After(6.0f);
      });
      break;
    case 1:
      Say(46);
      m_IGuid = 2;
      After(4.0f);
      break;
    case 2:
      Say(47);
      m_IGuid = 3;
      After(4.0f);
      break;
    case 3:
    case 4: {
      PellocUI_Window* display = Display<PellocUI_Window>();
      if (display == nullptr) return;
      Host::Button* button = (m_IGuid == 3 ? display->m_bt_left : display->m_bt_right).Get();
      if (button == nullptr) return;
      Say(m_IGuid == 3 ? 48 : 49);
      PointAt(*button, m_IGuid == 3);
      break;
    }
    case 5:
      m_guild_mask.m_guild_maozhua.SetActive(false);
      Say(50);
      m_IGuid = 6;
      if (Host::GameObject* mask = m_guild_mask.m_go_mask.Get()) mask->SetActive(false);
      Run(Pelloc().mouse, m_World_Pelloc);
      After(4.0f);
      break;
    case 6:
      Say(51);
      m_IGuid = 7;
      After(2.0f);
      break;
    default:
      m_guild_role.SetAppear(false);
      break;
  }
}

// ---- gun duel ----------------------------------------------------------------

void CowboyUI_Guild_Window::SetWorldSteps(WorldStep prepare) { CowboyPrepare() = std::move(prepare); }

void CowboyUI_Guild_Window::StartGuild() {
  m_IGuid = 0;
  m_guild_mask.SetPos(Origin, 0.0f, 0.0f);
  Guild_Act();
}

void CowboyUI_Guild_Window::Guild_Act() {
  switch (m_IGuid) {
    case 0:
      if (Host::GameObject* mask = m_guild_mask.m_go_mask.Get()) mask->SetActive(true);
      Run(CowboyPrepare(), m_World_Cowboy_Guide);
      DelayAction(1.0f, [this] {
        RoleAppears(52);
        m_IGuid = 1;
        After(6.0f);
      });
      break;
    case 1:
      Say(53);
      m_IGuid = 2;
      After(4.0f);
      break;
    case 2:
    case 3: {
      CowboyUI_Window* display = Display<CowboyUI_Window>();
      if (display == nullptr) return;
      Host::Button* button = (m_IGuid == 2 ? display->m_bt_left : display->m_bt_right).Get();
      if (button == nullptr) return;
      Say(m_IGuid == 2 ? 54 : 55);
      PointAt(*button, m_IGuid == 2);
      break;
    }
    case 4:
      Say(56);
      m_IGuid = 5;
      m_guild_mask.m_guild_maozhua.SetActive(false);
      if (Host::GameObject* mask = m_guild_mask.m_go_mask.Get()) mask->SetActive(false);
      After(4.0f);
      break;
    case 5:
      Say(57);
      m_IGuid = 6;
      After(4.0f);
      break;
    default:
      m_guild_role.SetAppear(false);
      break;
  }
}

}  // namespace Corvane

/*
 * Plays a tutorial as a step machine on m_IGuid: each call of Guild_Act performs one step and
 * queues the next by a timer or, at the two button steps, by a click. The world's prepare step
 * sits in one static slot, so it must be registered and the world set before StartGuild, or step 0
 * skips it.
 */
#include "ui/guides/CowboyUI_Guild_Window.h"

#include "ui/hud/CowboyUI_Window.h"

namespace Corvane {

namespace {
WorldUI_Guide::WorldStep& CowboyPrepare() {
  static WorldUI_Guide::WorldStep step;
  return step;
}
}  // namespace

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
    // Neither step changes m_IGuid here: Release does on the click, so 2 leads to 3 and 3 to 4.
    // Without the window or the button nothing is queued and the step stays.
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

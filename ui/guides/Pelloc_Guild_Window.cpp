/*
 * Plays a tutorial in steps counted by m_IGuid, with timers between the spoken lines and clicks at
 * the two button steps. It calls into the world twice, at step 0 and at step 5, through two
 * registered functions shared by all instances of the window. Run skips a function that is empty
 * or a world that is null, and the guide still goes on.
 */
#include "ui/guides/Pelloc_Guild_Window.h"

#include "ui/hud/PellocUI_Window.h"

namespace Corvane {

namespace {
struct PellocSteps {
  WorldUI_Guide::WorldStep prepare;
  WorldUI_Guide::WorldStep mouse;
};
PellocSteps& Pelloc() {
  // Built on the first call, so registration does not depend on the order in which statics are
  // initialised.
  static PellocSteps steps;
  return steps;
}
}  // namespace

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
      // The role speaks 3 s after the world's prepare step, and m_IGuid moves on only then.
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
      // Step 3 teaches the left button and step 4 the right. The click raises m_IGuid through
      // Release, which calls back here 5 s later.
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
      // The mask goes off before the mouse step, as no button is singled out from here on.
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

}  // namespace Corvane

#pragma once
// The gun-duel tutorial's guide: the left and then the right button.
#include "lockstep/windows/ICowboyUI_Guild_Window.h"
#include "ui/guides/WorldUI_Guide.h"

namespace Corvane {

class CowboyUI_Guild_Window : public WorldUI_Guide, public ICowboyUI_Guild_Window {
 public:
  using ICowboyUI_Guild_Window::ClassName;
  // The gun-duel tutorial world's "Guide_Prepare" with its view's "ReadyStart".
  static void SetWorldSteps(WorldStep prepare);

  void SetWorld_Cowboy_Guide(WorldBase* world) override { m_World_Cowboy_Guide = world; }
  WorldBase* World_Cowboy_Guide() const { return m_World_Cowboy_Guide; }
  void StartGuild() override;
  void Guild_Act() override;

 private:
  WorldBase* m_World_Cowboy_Guide = nullptr;
};

}  // namespace Corvane

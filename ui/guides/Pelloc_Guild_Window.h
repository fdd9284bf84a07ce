#pragma once
// The cat-brawl tutorial's guide: the left and then the right button, then the mouse.
#include "lockstep/windows/IPelloc_Guild_Window.h"
#include "ui/guides/WorldUI_Guide.h"

namespace Corvane {

class Pelloc_Guild_Window : public WorldUI_Guide, public IPelloc_Guild_Window {
 public:
  using IPelloc_Guild_Window::ClassName;
  // The cat-brawl tutorial world's "Prepare" and "Guild_Mouse" steps.
  static void SetWorldSteps(WorldStep prepare, WorldStep mouse);

  void SetWorld_Pelloc(WorldBase* world) override { m_World_Pelloc = world; }
  WorldBase* World_Pelloc() const { return m_World_Pelloc; }
  void StartGuild() override;
  void Guild_Act() override;

 private:
  WorldBase* m_World_Pelloc = nullptr;
};

}  // namespace Corvane

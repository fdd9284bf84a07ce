#pragma once
// The tutorial guides: a dark mask with a hole over the control being taught, a
// talking cat, a hint ring and a paw. Steps are chained with delayed calls or wait
// for a click on the pointed key button, which alone receives touches through the
// mask (so the press and release reach the game as real key commands).
#include <array>
#include <functional>
#include <string>

#include "lockstep/windows/ICowboyUI_Guild_Window.h"
#include "lockstep/windows/IPelloc_Guild_Window.h"
#include "platform/host/ui/Button.h"
#include "ui/Guild_Window_Base.h"
#include "ui/guides/Guild_Mask.h"

namespace Corvane {

class WorldUI_Guide : public Guild_Window_Base {
 public:
  static constexpr float Full_Width = 2340.0f;
  static constexpr float Full_Height = 1080.0f;
  static constexpr float Hole_Size = 100.0f;
  // A tutorial world's step the guide calls (the application knows the world
  // types; the guide only holds the world).
  using WorldStep = std::function<void(WorldBase&)>;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  virtual void StartGuild();
  void Guild_Act() override;

  Guild_Mask& Mask() { return m_guild_mask; }
  Guild_Role& Role() { return m_guild_role; }

 protected:
  // Says the text of the id in the bubble.
  void Say(int textId) { m_guild_role.ChangeText(GetText(textId)); }
  // The role shows and the cat appears with its first text.
  void RoleAppears(int textId);
  // Hole, hint and paw on the button; only it receives touches through the mask,
  // and its click releases the guide. The paw is shown only when asked.
  void PointAt(Host::Button& button, bool showPaw);
  // Next step; the mask lets every touch through, the paw and hint go, and the
  // guide goes on after 5 s.
  void Release();
  void After(float seconds) {
    DelayAction(seconds, [this] { Guild_Act(); });
  }
  // The game's display, read for its key buttons; none is logged.
  template <class W>
  W* Display();

  Host::Handle<Host::GameObject> m_go_guild;
  Guild_Mask m_guild_mask;
  Guild_Role m_guild_role;
};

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

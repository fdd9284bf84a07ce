#pragma once
// The tutorial guides: a dark mask with a hole over the control being taught, a
// talking cat, a hint ring and a paw. Steps are chained with delayed calls or wait
// for a click on the pointed key button, which alone receives touches through the
// mask (so the press and release reach the game as real key commands).
#include <array>
#include <functional>
#include <string>

#include "platform/host/engine/LogConsole.h"
#include "platform/host/ui/Button.h"
#include "ui/Guild_Window_Base.h"
#include "ui/UIManagerComponent.h"
#include "ui/guides/Guild_Mask.h"
#include "ui/guides/Guild_Role.h"

namespace Corvane {

class WorldBase;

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
  static void Run(const WorldStep& step, WorldBase* world) {
    if (step && world != nullptr) step(*world);
  }
  static constexpr std::array<float, 4> Origin{};
  // The game's display, read for its key buttons; none is logged.
  template <class W>
  W* Display();

  Host::Handle<Host::GameObject> m_go_guild;
  Guild_Mask m_guild_mask;
  Guild_Role m_guild_role;
};

template <class W>
W* WorldUI_Guide::Display() {
  W* display = UIManagerComponent::Instance()->GetUI<W>();
  if (display == nullptr)
    Host::LogConsole::Instance().Write(Host::LogType::Error, GetGameObject().Name() + ": no " +
                                                                 std::string(W::ClassName) + " open; the guide stops at step " +
                                                                 std::to_string(m_IGuid));
  return display;
}

}  // namespace Corvane

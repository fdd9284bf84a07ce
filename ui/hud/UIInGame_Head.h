#pragma once
// A player's head during a match: the head, the name and the rank medal.
#include "lockstep/LockstepRecords.h"
#include "platform/host/ui/Text.h"
#include "ui/hud/MedalsAnim.h"
#include "ui/hud/UIHead.h"

namespace Corvane {

class UIInGame_Head {
 public:
  UIInGame_Head() = default;
  explicit UIInGame_Head(Host::GameObject& go);

  // Border, icon, name and the medal of the player's stars, idling.
  void SetData(const GamePlayerData& data);

  Host::Handle<Host::GameObject> m_go;
  UIHead m_UIHead;
  Host::Handle<MedalsAnim> m_MedalsAnim;
  Host::Handle<Host::Text> m_Text_Name;
};

}  // namespace Corvane

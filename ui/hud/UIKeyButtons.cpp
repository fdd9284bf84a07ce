/*
 * Turns touches on a button into key commands for the lockstep world. Wire stores a world source
 * in both handlers, and SendKey runs at each touch with the world that source gives then.
 */
#include "ui/hud/UIKeyButtons.h"

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"
#include "platform/host/ui/EventTrigger.h"

namespace Corvane {

void UIKeyButtons::Wire(Host::GameObject& button, float key, WorldSource world) {
  Host::EventTrigger* trigger = button.GetComponent<Host::EventTrigger>();
  // A template without a trigger gets one here.
  if (trigger == nullptr) trigger = &button.AddComponent<Host::EventTrigger>();
  trigger->Add(Host::EventTriggerType::PointerDown,
               [key, world](Host::PointerEventData&) { SendKey(world ? world() : nullptr, EC_KeyBoard_Down, key); });
  trigger->Add(Host::EventTriggerType::PointerUp,
               [key, world](Host::PointerEventData&) { SendKey(world ? world() : nullptr, EC_KeyBoard_Up, key); });
}

void UIKeyButtons::SendKey(WorldBase* world, int commandType, float key) {
  // This check comes first because the command is stamped with the main player's id.
  if (world == nullptr || !world->MainGamePlayerData()) return;
  PooledCommand cmd = CommandCommon::CreateCommand(commandType, static_cast<int>(world->MainGamePlayerId()));
  cmd->set_f_x(key);
  world->SendCommand(*cmd);
}

}  // namespace Corvane

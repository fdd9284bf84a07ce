/*
 * Gives players a scene node with empty handlers for input and scripted commands, so a subclass
 * overrides just those it reacts to.
 */
#pragma once
// Base of the players inside a world.
#include <cstdint>

#include "framework/CNodeBehaviour.h"
#include "lockstep/GameCommand.h"
#include "lockstep/IHandleCommand.h"

namespace Corvane {

class LockStepPlayer : public CNodeBehaviour, public IHandleCommand {
 public:
  void HandleCommand(const Command& /*cmd*/) override {}
  virtual void HandleGameCommand(const GameCommand& /*cmd*/) {}

  const Corvane::GamePlayerData& GamePlayerData() const { return m_GamePlayerData; }
  // Stores a copy of the whole record. Neither m_Id nor m_UIId is taken from it; each has its own
  // setter.
  void SetGamePlayerData(const Corvane::GamePlayerData& data) { m_GamePlayerData = data; }
  uint32_t Id() const { return m_Id; }
  void SetId(uint32_t id) { m_Id = id; }
  int UIId() const { return m_UIId; }
  void SetUIId(int id) { m_UIId = id; }

 protected:
  Corvane::GamePlayerData m_GamePlayerData;
  uint32_t m_Id = 0;
  int m_UIId = 0;
};

}  // namespace Corvane

#pragma once
// A scripted event of a world: a row of the game-command table, and the pooled copy
// of it that a frame-array trigger fires.
#include <vector>

#include <nlohmann/json.hpp>

#include "lockstep/EGameCommand_Type.h"
#include "protocol/IM_Recycle.h"
#include "protocol/MessagePool.h"

namespace Corvane {

class GameCommand : public IM_Recycle {
 public:
  GameCommand();

  int Id = 0;
  EGameCommand_Type Command_Type = EGameCommand_Type::EC_None;
  int CommandSender = 0;
  std::vector<int> ILs_Data;
  std::vector<float> FLs_Data;

  // A game command from the shared pool, as it was recycled (or new).
  static GameCommand* Create();
  // A pooled copy of this command, held by its handle; reuses the pooled object's
  // list capacity.
  Pooled<GameCommand> PooledCopy() const;
  // The same copy, released to the caller, who recycles it once.
  GameCommand* Copy() const;
  void Recycle() override;
  // Reads one table row; a malformed member throws CorvaneException.
  virtual bool ParseRow(const nlohmann::json& row);
};

}  // namespace Corvane

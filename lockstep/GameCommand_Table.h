#pragma once
// The game-command table (asset 2013): game-command rows by id.
#include "lockstep/GameCommand.h"
#include "lockstep/LockstepTable.h"

namespace Corvane {

class GameCommand_Table : public LockstepTable<GameCommand> {
 public:
  static constexpr int TableAssetId = 2013;
  GameCommand_Table() : LockstepTable<GameCommand>("GameCommand_Table", TableAssetId) {}
};

}  // namespace Corvane

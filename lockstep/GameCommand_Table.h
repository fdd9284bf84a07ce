#pragma once
// The game-command table (asset 2013): game-command rows by id.
#include "lockstep/GameCommand.h"
#include "lockstep/SortedIdTable.h"

namespace Corvane {

class GameCommand_Table : public SortedIdTable<GameCommand> {
 public:
  static constexpr int TableAssetId = 2013;
  GameCommand_Table() : SortedIdTable<GameCommand>("GameCommand_Table", TableAssetId) {}
};

}  // namespace Corvane

#pragma once
// The frame-array table (asset 2014): frame-array rows by id.
#include "lockstep/FrameArray.h"
#include "lockstep/SortedIdTable.h"

namespace Corvane {

class GameCommand_Table;

class FrameArray_Table : public SortedIdTable<FrameArray> {
 public:
  static constexpr int TableAssetId = 2014;
  FrameArray_Table() : SortedIdTable<FrameArray>("FrameArray_Table", TableAssetId) {}

  // Refuses the tables when an entry of any frame array names a game command that
  // the game-command table lacks: such an array could not be played.
  void CheckGameCommands(const GameCommand_Table& commands) const;
};

}  // namespace Corvane

#pragma once
// The two tables the trigger scheduler plays frame arrays from, and where schedulers
// find them when none were handed over: the source the application registers (the
// table manager's loaded tables).
#include <functional>

namespace Corvane {

class GameCommand_Table;
class FrameArray_Table;

struct LockstepTables {
  const GameCommand_Table* GameCommands = nullptr;
  const FrameArray_Table* FrameArrays = nullptr;

  static void SetSource(std::function<LockstepTables()> source);
  static LockstepTables FromSource();
};

}  // namespace Corvane

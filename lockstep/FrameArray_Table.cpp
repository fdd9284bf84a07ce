/*
 * Looks up the command of each entry in the loaded rows and throws at the first one missing,
 * naming the array and the command.
 */
#include "lockstep/FrameArray_Table.h"

#include "lockstep/GameCommand_Table.h"

namespace Corvane {

void FrameArray_Table::CheckGameCommands(const GameCommand_Table& commands) const {
  for (const auto& [id, row] : m_dict) {
    for (const auto& entry : row->Ls_GameCommand) {
      if (commands.GetRowById(entry.IGameCommand) == nullptr)
        throw CorvaneException("FmArray " + std::to_string(id) + " names missing GameCommand " +
                               std::to_string(entry.IGameCommand));
    }
  }
}

}  // namespace Corvane

/*
 * Registers two lockstep table types and checks their loaded rows, collecting problems as text so
 * that the calling test does the asserting. CheckLockstepTables casts both tables to those types
 * first; a null or differently typed table ends the check with one problem and no asset ids.
 */
#include "LockstepContent.h"

#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "services/tables/TableTypes.h"

namespace Corvane::Testing {

void RegisterLockstepTables() {
  TableTypes::Register<GameCommand_Table>(2013);
  TableTypes::Register<FrameArray_Table>(2014);
}

LockstepFindings CheckLockstepTables(const std::shared_ptr<IDataTable>& commandsTable,
                                     const std::shared_ptr<IDataTable>& arraysTable) {
  LockstepFindings found;
  auto commands = std::dynamic_pointer_cast<GameCommand_Table>(commandsTable);
  auto arrays = std::dynamic_pointer_cast<FrameArray_Table>(arraysTable);
  if (!commands || !arrays) {
    found.problems.push_back("lockstep tables not registered");
    return found;
  }
  for (const auto& [id, command] : commands->Dict()) {
    int type = static_cast<int>(command->Command_Type);
    if (type == 100 || type == 101 || type == 103) {
      if (command->ILs_Data.empty())
        found.problems.push_back("game command " + std::to_string(id) + " names no asset");
      else
        found.assetIds.push_back(command->ILs_Data[0]);
    }
  }
  // The cross-check reports by throwing, so it adds at most one message, and the row check below
  // still runs after it.
  try {
    arrays->CheckGameCommands(*commands);
  } catch (const std::exception& e) {
    found.problems.push_back(e.what());
  }
  for (int id : {0, 1, 2, 100, 101, 102, 103, 201})
    if (!arrays->GetRowById(id)) found.problems.push_back("frame array " + std::to_string(id) + " missing");
  return found;
}

}  // namespace Corvane::Testing

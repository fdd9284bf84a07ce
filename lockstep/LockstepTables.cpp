/*
 * Keeps one process-wide source function that yields the pair of table pointers. UseTableManager
 * installs a source that reads them from a table manager, and FromSource calls whichever source is
 * set.
 */
#include "lockstep/LockstepTables.h"

#include <utility>

#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "services/tables/TableManager.h"
#include "services/tables/TableTypes.h"

namespace Corvane {
namespace {
std::function<LockstepTables()>& Source() {
  static std::function<LockstepTables()> source;
  return source;
}
}  // namespace

void LockstepTables::SetSource(std::function<LockstepTables()> source) { Source() = std::move(source); }

LockstepTables LockstepTables::FromSource() {
  auto& source = Source();
  // With no source registered, both pointers come back null, so callers must check them.
  return source ? source() : LockstepTables{};
}

void LockstepTables::RegisterTableTypes() {
  TableTypes::Register<GameCommand_Table>(GameCommand_Table::TableAssetId);
  TableTypes::Register<FrameArray_Table>(FrameArray_Table::TableAssetId);
}

void LockstepTables::UseTableManager(const TableManager& manager) {
  // The manager is captured by reference and must outlive the source. Tables are looked up on each
  // call, not once at registration.
  SetSource([&manager] {
    LockstepTables tables{manager.GetTable<GameCommand_Table>(), manager.GetTable<FrameArray_Table>()};
    // The cross-check needs both tables, so it is skipped while either is absent.
    if (tables.GameCommands && tables.FrameArrays) tables.FrameArrays->CheckGameCommands(*tables.GameCommands);
    return tables;
  });
}

}  // namespace Corvane

/*
 * Keeps one process-wide function that yields the table pair; FromSource runs it afresh on each
 * call, so tables are fetched when asked for, not when the source is installed.
 */
#include "lockstep/TriggerTables.h"

#include <utility>

#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "services/tables/TableManager.h"
#include "services/tables/TableTypes.h"

namespace Corvane {
namespace {
std::function<TriggerTables()>& Source() {
  static std::function<TriggerTables()> source;
  return source;
}
}  // namespace

void TriggerTables::SetSource(std::function<TriggerTables()> source) { Source() = std::move(source); }

// With no source set, both pointers come back null.
TriggerTables TriggerTables::FromSource() {
  auto& source = Source();
  return source ? source() : TriggerTables{};
}

void TriggerTables::RegisterTableTypes() {
  TableTypes::Register<GameCommand_Table>(GameCommand_Table::TableAssetId);
  TableTypes::Register<FrameArray_Table>(FrameArray_Table::TableAssetId);
}

void TriggerTables::UseTableManager(const TableManager& manager) {
  // The manager is captured by reference and must outlive the source.
  SetSource([&manager] {
    TriggerTables tables{manager.GetTable<GameCommand_Table>(), manager.GetTable<FrameArray_Table>()};
    // The cross-check needs both tables; a pair with one missing is returned unchecked.
    if (tables.GameCommands && tables.FrameArrays) tables.FrameArrays->CheckGameCommands(*tables.GameCommands);
    return tables;
  });
}

}  // namespace Corvane

#pragma once
// The two tables the trigger scheduler plays frame arrays from, and where schedulers
// find them when none were handed over: the source the application registers, the
// table manager's loaded tables.
#include <functional>
#include <memory>

namespace Corvane {

class GameCommand_Table;
class FrameArray_Table;
class TableManager;

struct TriggerTables {
  std::shared_ptr<const GameCommand_Table> GameCommands;
  std::shared_ptr<const FrameArray_Table> FrameArrays;

  static void SetSource(std::function<TriggerTables()> source);
  static TriggerTables FromSource();

  // Registers both table types with the table registry (assets 2013 and 2014).
  static void RegisterTableTypes();
  // Schedulers take their tables from this manager; a frame array naming a game
  // command the other table lacks refuses the pair.
  static void UseTableManager(const TableManager& manager);
};

}  // namespace Corvane

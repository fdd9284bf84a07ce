/*
 * Moves scripted commands between table rows and the message pool. ParseRow fills a command from
 * JSON, PooledCopy duplicates one into a pooled object, and Recycle resets it and hands it back.
 */
#include "lockstep/GameCommand.h"

#include "lockstep/TableText.h"

namespace Corvane {

GameCommand::GameCommand() {
  ILs_Data.reserve(4);
  FLs_Data.reserve(4);
}

GameCommand* GameCommand::Create() { return MessagePool::Instance().Fetch<GameCommand>().release(); }

Pooled<GameCommand> GameCommand::PooledCopy() const {
  auto copy = MessagePool::Instance().Fetch<GameCommand>();
  // Each field is overwritten, so nothing the fetched object still holds shows through.
  copy->Id = Id;
  copy->CommandSender = CommandSender;
  copy->Command_Type = Command_Type;
  copy->FLs_Data.assign(FLs_Data.begin(), FLs_Data.end());
  copy->ILs_Data.assign(ILs_Data.begin(), ILs_Data.end());
  return copy;
}

GameCommand* GameCommand::Copy() const { return PooledCopy().release(); }

void GameCommand::Recycle() {
  Id = 0;
  Command_Type = EGameCommand_Type::EC_None;
  CommandSender = 0;
  ILs_Data.clear();
  FLs_Data.clear();
  // This comes last: once the pool has the object, another Fetch may hand it out, so nothing here
  // may touch it afterwards.
  MessagePool::Instance().Recycle(static_cast<IM_Recycle*>(this));
}

// Fields are written one by one, so a throw part way leaves the row half filled. LockstepTable's
// parse reads into a new row and discards it then.
bool GameCommand::ParseRow(const nlohmann::json& row) {
  Id = TableText::ReadInt(row, "id");
  Command_Type = static_cast<EGameCommand_Type>(TableText::ReadInt(row, "Command_Type"));
  CommandSender = TableText::ReadInt(row, "CommandSender");
  const std::string ints = TableText::ReadString(row, "ILs_Data");
  const std::string floats = TableText::ReadString(row, "FLs_Data");
  // Clearing first makes a second parse replace the list instead of appending to it.
  ILs_Data.clear();
  for (auto piece : TableText::SplitNonEmpty(ints, ',')) ILs_Data.push_back(TableText::ParseInt(piece));
  FLs_Data.clear();
  for (auto piece : TableText::SplitNonEmpty(floats, ','))
    FLs_Data.push_back(TableText::ParseFloat(piece));
  return true;
}

}  // namespace Corvane

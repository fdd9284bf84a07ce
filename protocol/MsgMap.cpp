#include "protocol/MsgMap.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

bool MsgMap::init() {
  Table table;
  AddTo(table, ToId(NetMsgEnum::GetNextFrame_Res), MessageType::Of<GameMain::Msg::GetNextFrame_Res>());
  AddTo(table, ToId(NetMsgEnum::Ping_Msg), MessageType::Of<GameMain::Msg::Ping_Msg>());
  std::unique_lock lock(m_Lock);
  m_Dict = std::move(table);
  m_init = true;
  return m_init;
}

void MsgMap::Add(uint32_t id, MessageType type) {
  std::unique_lock lock(m_Lock);
  AddTo(m_Dict, id, type);
}

MessageType MsgMap::GetMsgType(uint32_t id) const {
  std::shared_lock lock(m_Lock);
  auto it = m_Dict.find(id);
  return it == m_Dict.end() ? MessageType() : it->second;
}

MsgMap::Table MsgMap::Dict() const {
  std::shared_lock lock(m_Lock);
  return m_Dict;
}

bool MsgMap::IsInit() const {
  std::shared_lock lock(m_Lock);
  return m_init;
}

void MsgMap::AddTo(Table& table, uint32_t id, MessageType type) {
  if (!table.emplace(id, type).second)
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                std::to_string(id));
}

}  // namespace Corvane

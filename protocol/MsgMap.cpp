/*
 * Holds the writers of the table and the locked half of a look-up. Both writers change the table
 * and then store a fresh version under the exclusive lock, which outdates the answers that threads
 * have remembered. LookUp runs when the calling thread's remembered answer does not match, and
 * refills it.
 */
#include "protocol/MsgMap.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

bool MsgMap::init() {
  // Filled outside the lock: a duplicate throws before the live table is touched. Ids put in
  // earlier by Add are gone after the swap.
  Table table;
  AddTo(table, ToId(NetMsgEnum::GetNextFrame_Res), MessageType::Of<GameMain::Msg::GetNextFrame_Res>());
  AddTo(table, ToId(NetMsgEnum::Ping_Msg), MessageType::Of<GameMain::Msg::Ping_Msg>());
  std::unique_lock lock(m_Lock);
  m_Dict = std::move(table);
  m_init = true;
  m_Version.store(NextVersion(), std::memory_order_release);
  return m_init;
}

void MsgMap::Add(uint32_t id, MessageType type) {
  std::unique_lock lock(m_Lock);
  AddTo(m_Dict, id, type);
  m_Version.store(NextVersion(), std::memory_order_release);
}

MessageType MsgMap::LookUp(uint32_t id) const {
  // The low three bits pick the slot, so ids 502 and 510 share slot 6 and displace each other;
  // that costs a locked look-up, not a wrong type, because the id is compared too.
  Answer& answer = t_Answers[id & 7];
  std::shared_lock lock(m_Lock);
  auto it = m_Dict.find(id);
  const MessageType type = it == m_Dict.end() ? MessageType() : it->second;
  // Relaxed is enough here: the version changes only under the exclusive lock, so it belongs to
  // the table just read. An empty answer is remembered as well.
  answer = {m_Version.load(std::memory_order_relaxed), id, type};
  return type;
}

uint64_t MsgMap::NextVersion() noexcept {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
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

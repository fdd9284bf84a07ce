#include "protocol/MsgMap.h"

#include <stdexcept>
#include <string>

#include "protocol/proto/common.pb.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

bool MsgMap::init() {
  m_init = true;
  m_Dict.clear();
  Add<GameMain::Msg::GetNextFrame_Res>(NetMsgEnum::GetNextFrame_Res);
  Add<GameMain::Msg::Ping_Msg>(NetMsgEnum::Ping_Msg);
  return m_init;
}

void MsgMap::Add(uint32_t id, MessageType type) {
  if (!m_Dict.emplace(id, type).second)
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                std::to_string(id));
}

MessageType MsgMap::GetMsgType(uint32_t id) const {
  auto it = m_Dict.find(id);
  return it == m_Dict.end() ? MessageType() : it->second;
}

}  // namespace Corvane

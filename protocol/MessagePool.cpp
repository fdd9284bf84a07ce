#include "protocol/MessagePool.h"

#include <typeinfo>

#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

MessagePool& MessagePool::Instance() {
  // Deliberately never destroyed: envelopes may still be recycled by other statics
  // and threads while the process ends.
  static MessagePool* const pool = new MessagePool(DefaultCapacity);
  return *pool;
}

MessagePool::MessagePool(int32_t capacity) : m_Records(capacity), m_Objects(capacity) {}

void MessagePool::Recycle(IM_Recycle* obj) {
  if (obj) m_Objects.Recycle(std::unique_ptr<IM_Recycle>(obj));
}

void MessagePool::Recycle(Record* record) {
  if (!record) return;
  // A command message owns the command it carries; both come back, and the
  // message is left without one.
  if (typeid(*record) == typeid(GameMain::Msg::Command_Msg)) {
    auto* msg = static_cast<GameMain::Msg::Command_Msg*>(record);
    if (msg->has_m_cmd()) Recycle(msg->release_m_cmd());
  }
  m_Records.Recycle(std::unique_ptr<Record>(record));
}

}  // namespace Corvane

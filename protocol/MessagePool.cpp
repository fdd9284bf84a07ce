#include "protocol/MessagePool.h"

#include <typeinfo>

#include "protocol/proto/lockstep.pb.h"

namespace Corvane {

MessagePool::MessagePool(int32_t capacity) : m_Records(capacity), m_Objects(capacity) {}

MessagePool& MessagePool::MakeInstance() {
  // Made once, whichever thread asks first; the published pointer spares later
  // calls the guard.
  static MessagePool* const pool = new MessagePool(DefaultCapacity);
  s_Instance.store(pool, std::memory_order_release);
  return *pool;
}

namespace {

// Whether the record is a command message. Class identities compare by name when
// their addresses differ, which costs a string compare for every other class; the
// last other class this thread saw is remembered instead.
bool IsCommandMsg(const std::type_info& type) {
  const std::type_info& command = typeid(GameMain::Msg::Command_Msg);
  if (&type == &command) return true;
  thread_local const std::type_info* lastOther = nullptr;
  if (&type == lastOther) return false;
  if (type == command) return true;
  lastOther = &type;
  return false;
}

}  // namespace

void MessagePool::Recycle(Record* record) {
  if (!record) return;
  // A command message owns the command it carries; both come back, and the
  // message is left without one.
  if (IsCommandMsg(typeid(*record))) {
    auto* msg = static_cast<GameMain::Msg::Command_Msg*>(record);
    if (msg->has_m_cmd()) Recycle(msg->release_m_cmd());
  }
  m_Records.Recycle(std::unique_ptr<Record>(record));
}

}  // namespace Corvane

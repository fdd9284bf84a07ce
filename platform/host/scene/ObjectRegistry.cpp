#include "platform/host/scene/ObjectRegistry.h"

#include <cassert>

namespace Host {

ObjectRegistry& ObjectRegistry::Instance() {
  // Never destroyed: objects and handles may go in any static destructor at exit,
  // and each of them still releases or resolves its id here.
  static auto* registry = new ObjectRegistry();
  return *registry;
}

ObjectId ObjectRegistry::Register(Object* object) {
  uint32_t index;
  if (!m_Free.empty()) {
    index = m_Free.back();
    m_Free.pop_back();
  } else {
    m_Slots.push_back({});
    index = static_cast<uint32_t>(m_Slots.size());
  }
  Slot& slot = m_Slots[index - 1];
  slot.object = object;
  return {index, slot.generation};
}

void ObjectRegistry::Release(ObjectId id) {
  if (id.index == 0 || id.index > m_Slots.size()) return;
  Slot& slot = m_Slots[id.index - 1];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  // Generation 0 never matches a live id, so skip it on wrap.
  if (++slot.generation == 0) slot.generation = 1;
  m_Free.push_back(id.index);
}

std::string ObjectRegistry::Validate() const {
#ifndef NDEBUG
  std::vector<bool> free(m_Slots.size(), false);
  for (uint32_t index : m_Free) {
    if (index == 0 || index > m_Slots.size()) return "free slot " + std::to_string(index) + " out of range";
    if (free[index - 1]) return "slot " + std::to_string(index) + " freed twice";
    free[index - 1] = true;
    if (m_Slots[index - 1].object != nullptr) return "slot " + std::to_string(index) + " both free and in use";
  }
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (m_Slots[i].generation == 0) return "slot " + std::to_string(i + 1) + " has generation 0";
    if (!free[i] && m_Slots[i].object == nullptr) return "slot " + std::to_string(i + 1) + " neither free nor in use";
  }
#endif
  return {};
}

}  // namespace Host

#pragma once
// The process-wide table from ObjectId to live object. Main thread only, like
// every scene operation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/scene/ObjectId.h"

namespace Host {

class Object;

class ObjectRegistry {
 public:
  static ObjectRegistry& Instance();

  ObjectId Register(Object* object);
  // The id stops resolving at once; its slot is reused with a new generation.
  void Release(ObjectId id);
  Object* Resolve(ObjectId id) const {
    if (id.index == 0 || id.index > m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[id.index - 1];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  size_t LiveCount() const { return m_Slots.size() - m_Free.size(); }

  // Debug builds: a description of the first broken invariant of the slots and the
  // free list, or empty when all hold. Release builds check nothing.
  std::string Validate() const;

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> m_Slots;
  std::vector<uint32_t> m_Free;  // indices (base-1) of unused slots
};

}  // namespace Host

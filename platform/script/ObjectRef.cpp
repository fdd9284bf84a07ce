#include "platform/script/ObjectRef.h"

namespace Corvane::Script {

ObjectRef ObjectRef::Own(std::string cls, std::shared_ptr<void> object) {
  ObjectRef ref;
  ref.m_Class = std::move(cls);
  ref.m_Owned = std::move(object);
  return ref;
}

ObjectRef ObjectRef::Resolve(std::string cls, std::function<void*()> resolver) {
  ObjectRef ref;
  ref.m_Class = std::move(cls);
  ref.m_Resolver = std::move(resolver);
  return ref;
}

ObjectRef ObjectRef::Child(std::string cls, std::function<void*(void*)> project) const {
  return Resolve(std::move(cls), [parent = *this, project = std::move(project)]() -> void* {
    void* p = parent.Get();
    return p != nullptr ? project(p) : nullptr;
  });
}

void* ObjectRef::Get() const {
  if (m_Owned) return m_Owned.get();
  if (m_Resolver) return m_Resolver();
  if (m_Borrowed) return *m_Borrowed;
  return nullptr;
}

BorrowScope::BorrowScope(std::string cls, void* object)
    : m_Class(std::move(cls)), m_Slot(std::make_shared<void*>(object)) {}

ObjectRef BorrowScope::Object() const {
  ObjectRef ref;
  ref.m_Class = m_Class;
  ref.m_Borrowed = m_Slot;
  return ref;
}

}  // namespace Corvane::Script

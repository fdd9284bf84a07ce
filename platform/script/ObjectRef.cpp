/*
 * Builds references that each keep one way to reach an object, which Get follows anew at every
 * call. Parts nest as resolvers, so reading a grandchild runs the chain from the root down.
 */
#include "platform/script/ObjectRef.h"

namespace Corvane::Script {

ObjectRef ObjectRef::Own(std::string cls, std::shared_ptr<void> object) {
  ObjectRef ref;
  ref.m_Class = std::move(cls);
  ref.m_Owned = std::move(object);
  return ref;
}

ObjectRef ObjectRef::Resolve(std::string cls, std::function<void*()> resolver) {
  return Resolve(std::move(cls), Resolver([resolver = std::move(resolver)](Access) { return resolver(); }));
}

ObjectRef ObjectRef::Resolve(std::string cls, Resolver resolver) {
  ObjectRef ref;
  ref.m_Class = std::move(cls);
  ref.m_Resolver = std::move(resolver);
  return ref;
}

ObjectRef ObjectRef::Child(std::string cls, std::function<void*(void*)> project) const {
  return Child(std::move(cls), Projection([project = std::move(project)](void* p, Access) { return project(p); }));
}

ObjectRef ObjectRef::Child(std::string cls, Projection project) const {
  // Captures a copy of the parent, so a later Take on the original empties only that one and this
  // part still reaches the object.
  return Resolve(std::move(cls), Resolver([parent = *this, project = std::move(project)](Access access) -> void* {
    void* p = parent.Get(access);
    return p != nullptr ? project(p, access) : nullptr;
  }));
}

void* ObjectRef::Get(Access access) const {
  // An owned reference emptied by Take has no other source and falls through to null.
  if (m_Owned) return m_Owned.get();
  if (m_Resolver) return m_Resolver(access);
  if (m_Borrowed) return *m_Borrowed;
  return nullptr;
}

BorrowScope::BorrowScope(std::string cls, void* object)
    : m_Class(std::move(cls)), m_Slot(std::make_shared<void*>(object)) {}

ObjectRef BorrowScope::Object() const {
  ObjectRef ref;
  ref.m_Class = m_Class;
  // Shares the slot rather than the pointer in it, so the scope's destructor also clears copies
  // that outlive it.
  ref.m_Borrowed = m_Slot;
  return ref;
}

}  // namespace Corvane::Script

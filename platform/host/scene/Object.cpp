/*
 * Holds a registry slot from construction to destruction, when its id stops resolving.
 */
#include "platform/host/scene/Object.h"

#include "platform/host/scene/ObjectRegistry.h"

namespace Host {

Object::Object() : m_Id(ObjectRegistry::Instance().Register(this)) {}

Object::~Object() { ObjectRegistry::Instance().Release(m_Id); }

}  // namespace Host

/*
 * Ties an object's registry id to its lifetime, from constructor to destructor.
 */
#include "platform/host/Object.h"

#include "platform/host/ObjectRegistry.h"

namespace Host {

Object::Object() : m_Id(ObjectRegistry::Instance().Register(this)) {}

Object::~Object() { ObjectRegistry::Instance().Release(m_Id); }

}  // namespace Host

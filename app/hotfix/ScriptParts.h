#pragma once
// Shared ways the bindings reach host objects without keeping raw pointers: a
// manager component found again at every access, a part of the object a call is
// on, and a scene object or component through its handle (gone once destroyed).
#include "platform/host/scene/Handle.h"
#include "platform/script/ObjectRef.h"
#include "platform/script/ScriptCall.h"
#include "platform/script/ScriptObject.h"

namespace GameMain {

// The singleton component T (its Instance()), as class cls.
template <class T>
Corvane::Script::ObjectRef SingletonRef(const char* cls) {
  return Corvane::Script::ObjectRef::Resolve(cls, [] { return static_cast<void*>(T::Instance()); });
}

// A part of the object the call is on, or nil when the part is missing now.
template <class P, class F>
int PushPart(Corvane::Script::ScriptCall& c, const char* cls, P& parent, F part) {
  if (part(parent) == nullptr) return c.PushNil();
  return c.Push(c.Self().Ref().Child(cls, [part](void* p) -> void* { return part(*static_cast<P*>(p)); }));
}

// A scene object or component as class cls, or nil for none.
template <class T>
int PushHandle(Corvane::Script::ScriptCall& c, const char* cls, T* object) {
  if (object == nullptr) return c.PushNil();
  return c.Push(Corvane::Script::ObjectRef::Resolve(
      cls, [handle = Host::Handle<T>(object)] { return static_cast<void*>(handle.Get()); }));
}

}  // namespace GameMain

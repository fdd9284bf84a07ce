#pragma once
// The process-wide table of classes known by run-time identity. A class joins it
// the first time ClassOf<T>() is called for it; objects of a registered class can
// then be found by their exact class and created from a ClassInfo alone.
#include <mutex>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>

#include "framework/ClassInfo.h"

namespace Corvane {

class ClassRegistry {
 public:
  // The ClassInfo of a type that has been registered, or null.
  static const ClassInfo* Find(const std::type_info& type);
  static const ClassInfo* Find(std::type_index type);
  // Looks a registered class up by its full name; null when none has it.
  static const ClassInfo* FindByName(std::string_view fullName);

  // Used by ClassOf<T>(); returns the stored entry (the first one wins).
  static const ClassInfo& Register(std::unique_ptr<ClassInfo> info);
};

namespace detail {
template <class T>
void* CreateObject() {
  if constexpr (std::is_class_v<T> && !std::is_abstract_v<T> &&
                std::is_default_constructible_v<T>) {
    return new T();
  } else {
    return nullptr;
  }
}
template <class T>
void DestroyObject(void* p) {
  if constexpr (std::is_class_v<T> && !std::is_abstract_v<T> &&
                std::is_default_constructible_v<T>) {
    delete static_cast<T*>(p);
  }
}
template <class T>
void ThrowObject(void* p) {
  throw static_cast<T*>(p);
}
template <class T>
constexpr bool kCreatable =
    std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;
}  // namespace detail

// The ClassInfo of T (registered on first use; cheap afterwards).
template <class T>
const ClassInfo& ClassOf() {
  using U = std::remove_cv_t<T>;
  static const ClassInfo& info = ClassRegistry::Register(std::make_unique<ClassInfo>(
      typeid(U), detail::kCreatable<U> ? &detail::CreateObject<U> : nullptr,
      &detail::DestroyObject<U>, &detail::ThrowObject<U>, std::is_class_v<U>,
      std::is_abstract_v<U>));
  return info;
}

// True when obj's run-time class is exactly T.
template <class T, class Obj>
bool IsExactly(const Obj& obj) {
  return typeid(obj) == typeid(T);
}

}  // namespace Corvane

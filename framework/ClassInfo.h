#pragma once
// Run-time identity of a class: its exact type, its namespace-qualified name and,
// when it has a parameterless constructor, a way to make one. Lookups by class
// compare exact classes (a derived class does not match), and keys made from a
// class use FullName().
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>

#include "framework/CorvaneException.h"

namespace Corvane {

class ClassInfo {
 public:
  using CreateFn = void* (*)();
  using DestroyFn = void (*)(void*);
  using ThrowFn = void (*)(void*);

  ClassInfo(const std::type_info& type, CreateFn create, DestroyFn destroy, ThrowFn thrower,
            bool isClass, bool isAbstract);
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  std::type_index Id() const noexcept { return m_Id; }
  const std::type_info& Type() const noexcept { return *m_Type; }
  // "Corvane::Fsm::FsmState<Owner>" style name, namespaces included.
  const std::string& FullName() const noexcept { return m_FullName; }
  // The class name without its namespaces.
  const std::string& Name() const noexcept { return m_Name; }
  bool IsClass() const noexcept { return m_IsClass; }
  bool IsAbstract() const noexcept { return m_IsAbstract; }
  bool CanCreate() const noexcept { return m_Create != nullptr; }

  // True when the class is Base or derives publicly and unambiguously from it.
  template <class Base>
  bool IsA() const {
    // The language gives no run-time upcast from an erased pointer; a thrown
    // pointer is matched against handlers by the real base-class rules.
    try {
      m_Throw(nullptr);
    } catch (Base*) {
      return true;
    } catch (...) {
    }
    return false;
  }

  // Makes a new object with the parameterless constructor, seen as a Base.
  // Throws CorvaneException when the class cannot be created and std::bad_cast
  // when it is not a Base; nothing leaks in either case.
  template <class Base>
  std::unique_ptr<Base> CreateAs() const {
    if (!m_Create) throw CorvaneException("Can not create class '" + m_FullName + "'.");
    void* raw = m_Create();
    if (!raw) return nullptr;
    try {
      m_Throw(raw);
    } catch (Base* base) {
      return std::unique_ptr<Base>(base);
    } catch (...) {
    }
    m_Destroy(raw);
    throw std::bad_cast();
  }

  bool operator==(const ClassInfo& other) const noexcept { return this == &other; }

 private:
  std::type_index m_Id;
  const std::type_info* m_Type;
  std::string m_FullName;
  std::string m_Name;
  CreateFn m_Create;
  DestroyFn m_Destroy;
  ThrowFn m_Throw;
  bool m_IsClass;
  bool m_IsAbstract;
};

// The readable name of a run-time type ("Corvane::CBehaviour").
std::string DemangledName(const std::type_info& type);

}  // namespace Corvane

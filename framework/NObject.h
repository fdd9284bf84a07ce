#pragma once
// An object whose marked member functions (see NRFC.h) can be called by a small
// integer id with loosely typed arguments.
#include <any>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "framework/CachedFunc.h"
#include "framework/CorvaneException.h"
#include "framework/NRFC.h"

namespace Corvane {

class NObject {
 public:
  NObject() = default;
  NObject(const NObject&) = delete;  // the cached functions are bound to this object
  NObject& operator=(const NObject&) = delete;
  virtual ~NObject() = default;

  uint32_t Id() const { return m_id; }

  // Calls the function marked with funcID. False when there is none or the call
  // failed; errors never leave this call.
  bool Execute(int32_t funcID, std::span<const std::any> parameters);
  bool Execute(int32_t funcID, std::initializer_list<std::any> parameters) {
    return Execute(funcID, std::span<const std::any>(parameters.begin(), parameters.size()));
  }

  const std::map<int32_t, CachedFunc>& CachedFuncs() const { return m_Dict_CachedFunc; }

 protected:
  // Collects Derived::NRFCMethods(). An id already collected is an error, so a
  // second call on one object fails on its first marked function.
  template <class Derived>
  void RebuildMethodList(Derived* self) {
    for (auto& method : Derived::NRFCMethods()) {
      if (m_Dict_CachedFunc.count(method.id)) {
        throw CorvaneException("An item with the same key has already been added. Key: " + std::to_string(method.id));
      }
      auto call = method.call;
      m_Dict_CachedFunc.emplace(
          method.id, CachedFunc(self, [self, call](std::span<const std::any> args) { return call(*self, args); },
                                std::move(method.parameters), method.takesArray));
    }
  }

 private:
  uint32_t m_id = 0;
  std::map<int32_t, CachedFunc> m_Dict_CachedFunc;
};

}  // namespace Corvane

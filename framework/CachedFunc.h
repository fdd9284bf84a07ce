#pragma once
// One marked member function bound to its object.
#include <any>
#include <functional>
#include <span>
#include <typeindex>
#include <vector>

namespace Corvane {

class CachedFunc {
 public:
  using Call = std::function<std::any(std::span<const std::any>)>;

  CachedFunc() = default;
  CachedFunc(const void* obj, Call func, std::vector<std::type_index> parameters, bool takesArray)
      : obj(obj), func(std::move(func)), parameters(std::move(parameters)), takesArray(takesArray) {}

  // The function's result; nothing when there is no function or the call failed
  // (wrong argument count or types, or an error inside the function).
  std::any Execute(std::span<const std::any> pars) const;

  const void* Object() const { return obj; }
  const std::vector<std::type_index>& Parameters() const { return parameters; }

 private:
  friend class NObject;
  // Runs the call and lets its errors through.
  std::any Run(std::span<const std::any> pars) const { return func(pars); }

  const void* obj = nullptr;
  Call func;
  std::vector<std::type_index> parameters;
  bool takesArray = false;
};

}  // namespace Corvane

#pragma once
// Null-safe invocation of callbacks. An action reports whether it was invoked; a
// predicate or a function returning bool reports its result (false when null).
// Errors thrown by the callback propagate.
#include <functional>
#include <type_traits>
#include <utility>

namespace Corvane {

class CorvaneActionExtension {
 public:
  CorvaneActionExtension() = delete;

  template <class F, class... A>
  static bool InvokeGracefully(const F& callback, A&&... args) {
    if (!callback) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<const F&, A...>, bool>) {
      return std::invoke(callback, std::forward<A>(args)...);
    } else {
      std::invoke(callback, std::forward<A>(args)...);
      return true;
    }
  }
};

// The same for the platform's callback types (std::function) and the host's.
using ActionExtension = CorvaneActionExtension;
using HostActionExtension = CorvaneActionExtension;

}  // namespace Corvane

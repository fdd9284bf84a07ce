#pragma once
#include <cstdint>

namespace Corvane {

// Rules on how many handlers an id of an EventPool may have (flags).
enum class EventPoolMode : int32_t {
  Default = 0,                // one handler per id; firing an id without handler is an error
  AllowNoHandler = 1,         // firing an id without handler does nothing
  AllowMultiHandler = 2,      // an id may have several handlers
  AllowDuplicateHandler = 4,  // with AllowMultiHandler: one handler may be added twice
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
  return static_cast<EventPoolMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Corvane

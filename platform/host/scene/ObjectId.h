#pragma once
// Identity of a scene object or component: a slot index and a generation. Index 0
// is null; a destroyed object's slot gets a new generation, so old ids stop
// resolving instead of dangling.
#include <compare>
#include <cstdint>
#include <functional>

namespace Host {

struct ObjectId {
  uint32_t index = 0;       // base-1, 0 for null
  uint32_t generation = 0;

  constexpr bool IsNull() const { return index == 0; }
  constexpr auto operator<=>(const ObjectId&) const = default;
};

}  // namespace Host

template <>
struct std::hash<Host::ObjectId> {
  size_t operator()(const Host::ObjectId& id) const noexcept {
    return std::hash<uint64_t>{}((uint64_t{id.generation} << 32) | id.index);
  }
};

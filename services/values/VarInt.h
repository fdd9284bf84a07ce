#pragma once
// A signed 32-bit integer with set and change events that game code reads and builds like a
// plain number. Like every variable it cannot be copied: a field that should take
// a new value without its old listeners holds it by pointer and gets a new object.
#include <cstdint>

#include "framework/Variable.h"

namespace Corvane {

class VarInt : public Variable<std::int32_t> {
 public:
  VarInt() = default;
  // Stores the value directly; no event fires.
  VarInt(std::int32_t value) : Variable<std::int32_t>(value) {}  // NOLINT(google-explicit-constructor)
  operator std::int32_t() const { return Value(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Corvane

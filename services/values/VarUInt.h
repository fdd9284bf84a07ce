#pragma once
// A unsigned 32-bit integer with set and change events that game code reads and builds like a
// plain number. Like every variable it cannot be copied: a field that should take
// a new value without its old listeners holds it by pointer and gets a new object.
#include <cstdint>

#include "framework/Variable.h"

namespace Corvane {

class VarUInt : public Variable<std::uint32_t> {
 public:
  VarUInt() = default;
  // Stores the value directly; no event fires.
  VarUInt(std::uint32_t value) : Variable<std::uint32_t>(value) {}  // NOLINT(google-explicit-constructor)
  operator std::uint32_t() const { return Value(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Corvane

#pragma once
// A 32-bit float with set and change events that game code reads and builds like a
// plain number. Like every variable it cannot be copied: a field that should take
// a new value without its old listeners holds it by pointer and gets a new object.
#include <cstdint>

#include "framework/Variable.h"

namespace Corvane {

class VarFloat : public Variable<float> {
 public:
  VarFloat() = default;
  // Stores the value directly; no event fires.
  VarFloat(float value) : Variable<float>(value) {}  // NOLINT(google-explicit-constructor)
  operator float() const { return Value(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Corvane

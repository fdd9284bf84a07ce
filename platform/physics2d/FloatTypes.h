#pragma once
// Plain float values at the boundary to the host, whose transforms and touch points are
// single-precision. Queries convert them with the fixed-point float rule.
namespace Physics2D {

struct Float2 {
  float x = 0;
  float y = 0;
};

struct FloatQuaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

}  // namespace Physics2D

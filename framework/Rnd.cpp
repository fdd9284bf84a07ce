#include "framework/Rnd.h"

#include <cmath>
#include <limits>
#include <random>

namespace Corvane {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

double NextDouble() {
  // 53 random bits: a double in [0, 1).
  return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

int32_t SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

float Rnd::Value() {
  const float v = static_cast<float>(NextDouble());
  return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

float Rnd::Range(float min, float max) { return (max - min) * Value() + min; }

int32_t Rnd::Range(int32_t min, int32_t max) {
  // The difference wraps like the 32-bit integer it is formed in.
  const int32_t span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
  const int32_t drawn = SaturatingInt(Value() * static_cast<float>(span) + static_cast<float>(min));
  // In single precision a draw near 1 can round up to max itself (Range (1000,
  // 2147483647) for example); the result stays below max as documented.
  if (min < max && drawn >= max) return max - 1;
  return drawn;
}

float Rnd::Triangular(float low, float high, std::optional<float> mode) {
  float u = Value();
  float c = mode ? (*mode - low) / (high - low) : 0.5f;
  float a = low, b = high;
  if (u > c) {
    u = 1.0f - u;
    c = 1.0f - c;
    a = high;
    b = low;
  }
  return a + (b - a) * std::sqrt(u * c);
}

void Rnd::SetSeed(int32_t seed) { Generator().seed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

}  // namespace Corvane

#pragma once
// The process-wide source of non-deterministic random numbers for presentation and
// bookkeeping. Never used for anything that must agree between clients. Main
// thread only: the generator is not locked.
#include <cstdint>
#include <optional>

namespace Corvane {

class Rnd {
 public:
  Rnd() = delete;

  // The next draw in [0, 1) as a float (never 1).
  static float Value();
  static float Range(float min, float max);
  // In [min, max) for min < max; saturates at the int range.
  static int32_t Range(int32_t min, int32_t max);
  // Triangular distribution on [low, high] peaking at mode (the middle by default).
  static float Triangular(float low, float high, std::optional<float> mode = std::nullopt);
  // Restarts the generator so the following draws repeat for the same seed.
  static void SetSeed(int32_t seed);
};

}  // namespace Corvane

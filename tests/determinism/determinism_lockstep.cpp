// The lockstep engine's own arithmetic that every client must reproduce bit for bit:
// the world's random draws (the double sample, both range paths, the sign, the
// fixed-point draw) and the single-precision world clock of a whole match.
#include <climits>
#include <cstdint>

#include "lockstep/WorldRandom.h"
#include "tests/determinism/GoldenPrinter.h"

using namespace Determinism;
using Corvane::WorldRandom;
using FixMath::Fix64;

namespace {

void Draws() {
  const int32_t seeds[] = {0, 1, -1, 100, -123456, 161803398, 161803399, 2000000000, INT32_MAX, INT32_MIN};
  for (int32_t seed : seeds) {
    WorldRandom rnd;
    rnd.SetSeed(seed);
    Digest d;
    for (int i = 0; i < 2000; ++i) {
      d.Add(rnd.Random().InternalSample());
      d.Add(rnd.Next(-50, 50));
      d.Add(rnd.Next(0, 7));
      d.Add(rnd.Next(INT32_MIN, INT32_MAX));  // the large-range path
      d.Add(rnd.Next(-1, INT32_MAX));
      d.Add(rnd.Next_PNub_NNub());
      d.Add(rnd.Next(Fix64::FromFloat(-2.5f), Fix64::FromFloat(7.25f), 10).Raw());
      d.Add(rnd.Next(Fix64(0), Fix64(1), 3).Raw());
    }
    std::printf("seed %d ", seed);
    PrintDigest("draws", d);
    WorldRandom first;
    first.SetSeed(seed);
    PrintRaw("first", first.Random().InternalSample());
  }
}

void Clock() {
  // 180 s of turns, summed in single precision the way the world clock and the time
  // triggers sum them.
  float total = 0;
  Digest d;
  for (int turn = 0; turn < 5400; ++turn) {
    total += 0.033333335f;
    d.Add(total);
  }
  PrintFloat("clock_180s", total);
  PrintDigest("clock_steps", d);
  PrintFloat("end_frame_time_90", static_cast<float>(90u) * 0.033333335f);
}

}  // namespace

int main() {
  Draws();
  Clock();
  return 0;
}

/*
 * Pins a few GameConstant values, read through the class name with no object created, by exact
 * number, by float bit pattern and by their order relative to one another.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "services/GameConstant.h"

namespace {

using Corvane::GameConstant;

TEST(GameConstant, StreamSizeIsSetBeforeAnyInstance) {
  EXPECT_EQ(GameConstant::DefaultSteamBuffer, 512);
}

TEST(GameConstant, FrameTimingIsSinglePrecision) {
  const float step = GameConstant::DeltaTimeF;
  uint32_t bits;
  // Comparing bits demands the exact float, which a tolerance would not.
  std::memcpy(&bits, &step, sizeof bits);
  EXPECT_EQ(bits, 0x3D088889u);  // 0.033333335f, the float nearest 1/30
  EXPECT_EQ(GameConstant::RecoderCapacity, 300 * static_cast<int>(GameConstant::FrameRate));
  EXPECT_LT(GameConstant::Play_Mul2_Trg, GameConstant::Play_Mul4_Trg);
  EXPECT_LT(GameConstant::Play_Mul4_Trg, GameConstant::FrameTolerate);
}

}  // namespace

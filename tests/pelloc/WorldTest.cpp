#include "tests/pelloc/support/PellocFixture.h"
namespace Corvane::Testing {
TEST_F(PellocFixture, Probe) {
  LoadOrFail();
  StartPlay();
  CatPlayer& cat = Cat(kMain);
  Place(cat, 9.0f, 0.0f);
  EXPECT_FALSE(cat.IsOnGround());
  cat.ResPawn(0, 0, 0);
  EXPECT_FALSE(cat.IsOnGround()) << "stale";
}
}

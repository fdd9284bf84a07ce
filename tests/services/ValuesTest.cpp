/*
 * Checks that the Var number types convert to and from plain numbers silently, and that listeners
 * hear SetValue only on the object they were added to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "services/values/VarFloat.h"
#include "services/values/VarInt.h"
#include "services/values/VarUInt.h"

using namespace Corvane;

TEST(Values, ConvertBothWaysWithoutEvents) {
  int sets = 0;
  VarInt life = 10;
  life.Evt_Set().Add(ListenerChain<std::int32_t>::Listener([&](std::int32_t) { ++sets; }));
  std::int32_t back = life;
  EXPECT_EQ(back, 10);
  EXPECT_EQ(sets, 0);
  life.SetValue(3);
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(static_cast<std::int32_t>(life), 3);
  EXPECT_EQ(static_cast<std::uint32_t>(VarUInt()), 0u);
}

TEST(Values, ANewObjectForANumberLeavesTheOldListenersAlone) {
  int heard = 0;
  auto time = std::make_unique<VarFloat>(180.0f);
  VarFloat* old = time.get();
  auto keep = std::move(time);
  keep->Evt_Set().Add(ListenerChain<float>::Listener([&](float) { ++heard; }));
  // The first object lives on in keep, so old stays valid. The new one starts without listeners,
  // which is why 59 goes unheard.
  time = std::make_unique<VarFloat>(60.0f);  // the game resets its time
  time->SetValue(59.0f);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(static_cast<float>(*old), 180.0f);
}

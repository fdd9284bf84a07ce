/*
 * Checks when a Variable tells its listeners about a new value and what it does with the value
 * itself. Setting through SetValue stores and fires, plain writes are silent, and the change event
 * waits for an explicit call. Listeners are captured lambdas that count their calls in locals.
 */
#include "framework/Variable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using namespace Corvane;

struct Vec2 {
  float x = 0, y = 0;
  // Lets the tests compare whole vectors after a reset.
  bool operator==(const Vec2&) const = default;
};

TEST(Variable, SetValueFiresEveryTimeChangeEventOnlyOnRequest) {
  Variable<int> v;
  int sets = 0, changes = 0, lastChange = -1;
  v.Evt_Set().Add(Delegate<void(int)>([&](int) { ++sets; }));
  v.Evt_ValueChange().Add(Delegate<void(int)>([&](int x) {
    ++changes;
    lastChange = x;
  }));
  v.SetValue(3);
  // The same value again still fires: there is no check for equality.
  v.SetValue(3);
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(changes, 0);
  v.Value(9);  // no event
  v.Reset();   // no event
  v.Value(5);
  EXPECT_EQ(sets, 2);
  // Sends the value stored at this moment, 5, and not the earlier ones.
  v.ValueChangeAct();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lastChange, 5);
}

TEST(Variable, ListenerAddedTwiceRunsTwiceAndSelfRemovalWaitsForTheNextFiring) {
  Variable<int> v;
  int twice = 0, self = 0, after = 0;
  Delegate<void(int)> t([&](int) { ++twice; });
  v.Evt_Set().Add(t);
  v.Evt_Set().Add(t);
  // Declared before it is assigned, because the lambda captures s by reference to remove itself.
  Delegate<void(int)> s;
  s = Delegate<void(int)>([&](int) {
    ++self;
    v.Evt_Set().Remove(s);
  });
  v.Evt_Set().Add(s);
  v.Evt_Set().Add(Delegate<void(int)>([&](int) { ++after; }));
  v.SetValue(1);
  EXPECT_EQ(twice, 2);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(after, 1);
  // Takes out one of the two entries, so the next firing raises the count from 2 to 3.
  v.Evt_Set().Remove(t);
  v.SetValue(2);
  EXPECT_EQ(twice, 3);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(after, 2);
}

TEST(Variable, ListenerErrorLeavesTheValueStored) {
  Variable<int> v;
  int later = 0;
  v.Evt_Set().Add(Delegate<void(int)>([](int) { throw std::runtime_error("x"); }));
  v.Evt_Set().Add(Delegate<void(int)>([&](int) { ++later; }));
  EXPECT_THROW(v.SetValue(4), std::runtime_error);
  // The value is stored before the listeners run, so the error does not undo it; it does keep the
  // later listener from being called.
  EXPECT_EQ(v.Value(), 4);
  EXPECT_EQ(later, 0);
}

TEST(Variable, TextFormsAndResets) {
  EXPECT_EQ(Variable<int>(42).ToString(), "42");
  EXPECT_EQ(Variable<std::shared_ptr<std::string>>().ToString(), "<Null>");
  EXPECT_EQ(Variable<std::shared_ptr<std::string>>(std::make_shared<std::string>("hi")).ToString(), "hi");
  EXPECT_EQ(Variable<float>(0.5f).ToString(), "0.5");
  EXPECT_EQ(Variable<bool>(true).ToString(), "True");
  Variable<Vec2> vec(Vec2{1, 2});
  vec.Reset();
  EXPECT_EQ(vec.Value(), Vec2{});
  Variable<std::shared_ptr<int>> ref(std::make_shared<int>(1));
  // Reset through the untyped base still reaches the typed value and turns the pointer to null.
  Variable<>& untyped = ref;
  untyped.Reset();
  EXPECT_EQ(ref.Value(), nullptr);
  EXPECT_EQ(&untyped.Type(), &ClassOf<std::shared_ptr<int>>());
}

}  // namespace

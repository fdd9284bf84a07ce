/*
 * Tests delegates and the listener chain built on them. Equality comes first because the chain
 * removes a listener by comparing delegates. The call tests then run each kind of binding, both
 * through the delegate itself and through the plain function-and-argument pair it hands out. The
 * last tests cover duplicates in a chain and changes made while it fires.
 */
#include "framework/Delegate.h"

#include <gtest/gtest.h>

#include "framework/ListenerChain.h"

namespace {
using Corvane::Delegate;
using Corvane::ListenerChain;

struct Target {
  int hits = 0;
  void OnValue(int v) { hits += v; }
  void OnOther(int v) { hits -= v; }
  void OnConst(int) const {}
};

int g_free = 0;
void FreeA(int v) { g_free += v; }
void FreeB(int v) { g_free -= v; }

using D = Delegate<void(int)>;

TEST(Delegate, EqualExactlyWhenSameFunctionOnSameTarget) {
  Target a, b;
  auto stateless = [](int) {};
  // Each call evaluates the same lambda expression, so the closure type is the same and only the
  // target passed alongside can tell two results apart.
  auto lambdaFor = [](Target* t) { return D(t, [t](int v) { t->hits += v; }); };
  int captured = 0;
  // This callable has captured state and no target, so it equals its own copies but no separately
  // built delegate.
  D stateful([&captured](int v) { captured += v; });

  struct Case {
    const char* what;
    D x, y;
    bool equal;
  } cases[] = {
      {"same member, same object", D::Bind<&Target::OnValue>(&a), D::Bind<&Target::OnValue>(&a), true},
      {"same member, other object", D::Bind<&Target::OnValue>(&a), D::Bind<&Target::OnValue>(&b), false},
      {"other member, same object", D::Bind<&Target::OnValue>(&a), D::Bind<&Target::OnOther>(&a), false},
      {"const member", D::Bind<&Target::OnConst>(&a), D::Bind<&Target::OnConst>(&a), true},
      {"same free function", D(&FreeA), D(&FreeA), true},
      {"other free function", D(&FreeA), D(&FreeB), false},
      {"stateless lambda copies", D(stateless), D(stateless), true},
      {"one lambda expression, same target", lambdaFor(&a), lambdaFor(&a), true},
      {"one lambda expression, other target", lambdaFor(&a), lambdaFor(&b), false},
      {"stateful callable and its copy", stateful, D(stateful), true},
      {"two stateful callables", D([&captured](int v) { captured = v; }), D([&captured](int v) { captured = v; }), false},
      {"member and free function", D::Bind<&Target::OnValue>(&a), D(&FreeA), false},
      {"empty and empty", D(), D(nullptr), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.what;
}

TEST(Delegate, CallsTheBoundFunction) {
  Target a;
  D::Bind<&Target::OnValue>(&a)(3);
  // The first call adds 3 and this one multiplies by 5, giving 15; it also shows that the callable
  // receives only the value, not the target.
  D(&a, [&a](int v) { a.hits *= v; })(5);
  EXPECT_EQ(a.hits, 15);
  g_free = 0;
  D{&FreeA}(2);
  EXPECT_EQ(g_free, 2);
  int n = 0;
  D copy;
  {
    // The captured string gives the closure something to destroy. The original delegate ends with
    // this block, yet the copy must still read the length: 1 + 100 = 101.
    D stateful([&n, big = std::string(100, 'x')](int v) { n += v + static_cast<int>(big.size()); });
    copy = stateful;
  }
  copy(1);  // the copy keeps the closure alive
  EXPECT_EQ(n, 101);
  EXPECT_FALSE(D());
  // Binding a member to a null object gives an empty delegate, not one that fails when called.
  EXPECT_FALSE(D::Bind<&Target::OnValue>(static_cast<Target*>(nullptr)));
}

// Listeners whose member functions are reached in different ways: virtual ones
// through the object's table, a base's through the adjusted object pointer.
struct Counter {  // with a virtual table of its own, so that it comes first in LoudVoice
  virtual ~Counter() = default;
  int count = 0;
};
struct Voice {
  virtual ~Voice() = default;
  virtual void Say(int v) { said += v; }
  void Plain(int v) { said += 10 * v; }
  int said = 0;
};
// Voice is the second base, so its part does not start where the object starts, and a bound Voice
// member needs the adjusted pointer. The factors 1, 10 and 100 make the value of said reveal which
// function ran.
struct LoudVoice : Counter, Voice {
  void Say(int v) override { said += 100 * v; }
};

// The plain call form a list uses must do what calling the delegate does.
TEST(Delegate, PlainCallDoesWhatTheCallDoes) {
  LoudVoice loud;
  Voice quiet;
  Target t;
  int n = 0;
  struct Case {
    const char* what;
    D d;
    int* seen;
    int expected;  // after one call with 2
  } cases[] = {
      {"member", D::Bind<&Target::OnValue>(&t), &t.hits, 2},
      {"const member", D::Bind<&Target::OnConst>(&t), &t.hits, 0},
      {"virtual member on its own class", D::Bind<&Voice::Say>(&quiet), &quiet.said, 2},
      {"virtual member, overridden", D::Bind<&Voice::Say>(static_cast<Voice*>(&loud)), &loud.said, 200},
      {"override on the derived class", D::Bind<&LoudVoice::Say>(&loud), &loud.said, 200},
      {"non-virtual member of a class with virtuals", D::Bind<&Voice::Plain>(&quiet), &quiet.said, 20},
      {"base member on a derived object", D::Bind<&Voice::Plain>(&loud), &loud.said, 20},
      {"free function", D(&FreeA), &g_free, 2},
      {"lambda on a target", D(&t, [&t](int v) { t.hits += 3 * v; }), &t.hits, 6},
      {"stateful callable", D([&n](int v) { n += v; }), &n, 2},
  };
  for (Case& c : cases) {
    for (bool plain : {false, true}) {
      // Every counter is reset before each call, so the expected value is that of one call with 2,
      // whichever form is used.
      g_free = t.hits = quiet.said = loud.said = n = 0;
      if (plain) {
        // The pair holds a function pointer and the argument it must be given first; the caller
        // passes both back together.
        const auto call = c.d.Plain();
        call.fn(call.arg, 2);
      } else {
        c.d(2);
      }
      EXPECT_EQ(*c.seen, c.expected) << c.what << (plain ? ", plain call" : "");
    }
  }
  // A call with an unadjusted pointer could write into the Counter part instead of Voice.
  EXPECT_EQ(loud.count, 0);  // the base part beside the one called is untouched
}

TEST(Delegate, ReturnsResults) {
  Delegate<int(int, int)> add([](int x, int y) { return x + y; });
  EXPECT_EQ(add(2, 3), 5);
}

TEST(ListenerChain, AppendsDuplicatesAndRemovesLastOccurrence) {
  ListenerChain<int> chain;
  std::vector<char> calls;
  struct Rec {
    std::vector<char>* calls;
    char tag;
    void On(int) { calls->push_back(tag); }
  } a{&calls, 'a'}, b{&calls, 'b'};
  auto A = D::Bind<&Rec::On>(&a);
  auto B = D::Bind<&Rec::On>(&b);
  chain.Add(A);
  chain.Add(B);
  chain.Add(A);
  chain.Add(D());  // ignored
  chain.Invoke(0);
  EXPECT_EQ(std::string(calls.begin(), calls.end()), "aba");
  // The chain holds a, b, a. Removing the last a leaves "ab", while removing the first would leave
  // "ba".
  chain.Remove(A);
  calls.clear();
  chain.Invoke(0);
  EXPECT_EQ(std::string(calls.begin(), calls.end()), "ab");
  Rec c{&calls, 'c'};
  chain.Remove(D::Bind<&Rec::On>(&c));  // absent: no change
  EXPECT_EQ(chain.Count(), 2u);
}

TEST(ListenerChain, ChangesDuringAFiringActFromTheNextFiring) {
  ListenerChain<int> chain;
  int selfCalls = 0, otherCalls = 0;
  D other([&otherCalls](int) { ++otherCalls; });
  // Declared before it is assigned because the closure refers to it: by the time the chain fires,
  // self holds the delegate that Remove has to match.
  D self;
  self = D([&](int) {
    ++selfCalls;
    chain.Remove(self);
    chain.Add(other);
  });
  chain.Add(self);
  chain.Add(D([&](int) { ++otherCalls; }));
  chain.Invoke(1);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(otherCalls, 1);  // the one added during the firing did not run yet
  chain.Invoke(1);
  EXPECT_EQ(selfCalls, 1);
  // The second firing runs the original second listener and the newly added one, taking the count
  // from 1 to 3; self was removed in the first.
  EXPECT_EQ(otherCalls, 3);
}

}  // namespace

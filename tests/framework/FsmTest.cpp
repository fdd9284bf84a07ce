/*
 * Drives a state machine through start, change, update, events, data and shutdown, and checks the
 * exact order of the callbacks. The states write each callback into the log of the machine's
 * owner, so one string shows the whole sequence. Constructing the machine already initialises the
 * states it is given, which is why some tests clear the log before the part they check. Errors are
 * compared by their full text, through a helper that turns the exception into a string.
 */
#include "framework/fsm/Fsm.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
// Lives in a named namespace because its full name, "Game::Owner", is part of the texts the tests
// compare.
struct Owner {
  std::string log;
};
}  // namespace Game

namespace {
using namespace Corvane;
using namespace Corvane::Fsm;
using Game::Owner;
using Machine = Corvane::Fsm::Fsm<Owner>;

// Base of the test states: each callback appends "tag:what " to the owner's log. The using
// declarations below let the tests call those members directly on a state.
class Logged : public FsmState<Owner> {
 public:
  void OnInit(IFsm<Owner>* fsm) override { Note(fsm, "init"); }
  void OnEnter(IFsm<Owner>* fsm) override { Note(fsm, "enter"); }
  void OnUpdate(IFsm<Owner>* fsm, float, float) override {
    // The time is cut to three characters, not rounded: 0.25 becomes "0.250000" and is logged as
    // 0.2.
    Note(fsm, "update@" + std::to_string(fsm->CurrentStateTime()).substr(0, 3));
    if (changeTo) ChangeState(fsm, changeTo);
  }
  void OnLeave(IFsm<Owner>* fsm, bool isShutdown) override {
    Note(fsm, isShutdown ? "leave!" : "leave");
  }
  void OnDestroy(IFsm<Owner>* fsm) override {
    Note(fsm, "destroy");
    FsmState<Owner>::OnDestroy(fsm);
  }
  // Null means stay. Otherwise OnUpdate asks for this change from inside the callback.
  const ClassInfo* changeTo = nullptr;
  using FsmState<Owner>::SubscribeEvent;
  using FsmState<Owner>::UnsubscribeEvent;
  using FsmState<Owner>::ChangeState;

 protected:
  virtual const char* Tag() const = 0;
  void Note(IFsm<Owner>* fsm, const std::string& what) {
    fsm->Owner()->log += std::string(Tag()) + ":" + what + " ";
  }
};
class Idle : public Logged {
  const char* Tag() const override { return "idle"; }
};
class Move : public Logged {
  const char* Tag() const override { return "move"; }
};
// Adds nothing but a class of its own, which is what the machine looks states up by. It inherits
// the tag, so its log entries also read "move".
class FastMove : public Move {};

// Only CorvaneException is turned into text; another exception passes through and fails the test.
// "no error" makes a call that did not throw show up in the comparison.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const CorvaneException& e) {
    return e.what();
  }
  return "no error";
}

class FsmTest : public ::testing::Test {
 protected:
  // Declared before fsm because the machine's constructor runs OnInit, which already writes to
  // owner.log.
  Owner owner;
  Machine fsm{"hero", &owner, {std::make_shared<Idle>(), std::make_shared<Move>()}};
  const std::string full = ClassOf<Owner>().FullName() + ".hero";
};

TEST_F(FsmTest, StartsChangesAndShutsDown) {
  EXPECT_EQ(owner.log, "idle:init move:init ");
  EXPECT_FALSE(fsm.IsRunning());
  fsm.Start<Idle>();
  EXPECT_TRUE(fsm.IsInState<Idle>());
  EXPECT_EQ(fsm.CurrentStateName(), ClassOf<Idle>().FullName());
  fsm.ChangeState<Move>();
  fsm.ChangeState<Move>();  // leaves and re-enters the same state
  owner.log.clear();
  fsm.Shutdown();
  EXPECT_EQ(owner.log, "move:leave! idle:destroy move:destroy ");
  EXPECT_FALSE(fsm.IsRunning());
  EXPECT_EQ(fsm.FsmStateCount(), 0);
  EXPECT_TRUE(fsm.IsDestroyed());
  // The states are gone after Shutdown, so Start fails on the lookup and reports a missing state.
  EXPECT_EQ(MessageOf([&] { fsm.Start<Idle>(); }),
            "FSM '" + full + "' can not start state '" + ClassOf<Idle>().FullName() +
                "' which is not exist.");
}

// The elapsed time is added before the callback, so the first update already sees 0.5 and the
// second 1.0. A change of state sets it back to 0.
TEST_F(FsmTest, TimeAccumulatesBeforeOnUpdate) {
  fsm.Start<Idle>();
  owner.log.clear();
  fsm.Update(0.5f, 0.5f);
  fsm.Update(0.5f, 0.5f);
  EXPECT_EQ(owner.log, "idle:update@0.5 idle:update@1.0 ");
  fsm.ChangeState<Move>();
  EXPECT_EQ(fsm.CurrentStateTime(), 0.0f);
}

// The change takes effect at once: idle leaves and move enters before Update returns, and move
// gets no update in that call. The 0.25 was added before OnUpdate, so none of it reaches the new
// state's time.
TEST_F(FsmTest, ChangeFromInsideOnUpdateLeavesTheNewStateAtTimeZero) {
  fsm.Start<Idle>();
  fsm.GetState<Idle>()->changeTo = &ClassOf<Move>();
  owner.log.clear();
  fsm.Update(0.25f, 0.25f);
  EXPECT_EQ(owner.log, "idle:update@0.2 idle:leave move:enter ");
  EXPECT_TRUE(fsm.IsInState<Move>());
  EXPECT_EQ(fsm.CurrentStateTime(), 0.0f);
}

TEST_F(FsmTest, ErrorsCarryTheirFixedTexts) {
  struct NotAState {
    virtual ~NotAState() = default;
  };
  const std::string idle = ClassOf<Idle>().FullName();
  EXPECT_EQ(MessageOf([&] { fsm.ChangeState<Move>(); }), "Current state is invalid.");
  fsm.Update(1, 1);  // before Start: nothing
  fsm.FireEvent(nullptr, 1);
  fsm.Start<Idle>();
  EXPECT_EQ(MessageOf([&] { fsm.Start<Move>(); }), "FSM is running, can not start again.");
  EXPECT_TRUE(fsm.IsInState<Idle>());
  // FastMove was not added to this machine. The target is looked up before the current state is
  // left, so a failed change keeps Idle current.
  EXPECT_EQ(MessageOf([&] { fsm.ChangeState<FastMove>(); }),
            "FSM '" + full + "' can not change state to '" + ClassOf<FastMove>().FullName() +
                "' which is not exist.");
  EXPECT_TRUE(fsm.IsInState<Idle>());  // not left
  EXPECT_EQ(MessageOf([&] { fsm.HasState(nullptr); }), "State type is invalid.");
  EXPECT_EQ(MessageOf([&] { fsm.GetState(&ClassOf<NotAState>()); }),
            "State type '" + ClassOf<NotAState>().FullName() + "' is invalid.");
  EXPECT_EQ(MessageOf([&] { fsm.CreateFsmState<Idle>(); }),
            "FSM '" + full + "' state '" + idle + "' is already exist.");
  EXPECT_EQ(MessageOf([&] { fsm.CreateFsmState<Move>(std::shared_ptr<Move>()); }), "Null fsmstate");
  EXPECT_EQ(MessageOf([&] { fsm.SetData("", nullptr); }), "Data name is invalid.");
  EXPECT_EQ(MessageOf([&] { fsm.GetState<Idle>()->ChangeState<Move>(nullptr); }), "FSM is invalid.");
  EXPECT_EQ(MessageOf([&] { Machine(nullptr); }), "FSM owner is invalid.");
  EXPECT_EQ(MessageOf([&] { Machine(&owner, {std::make_shared<Idle>(), nullptr}); }),
            "FSM states is invalid.");
}

// States are added and initialised one by one, so the first Idle has had its OnInit when the
// second is refused, and no destroy entry follows. This machine has no name, so the message
// carries the owner's class alone.
TEST_F(FsmTest, DuplicateStateInConstructorAfterTheFirstIsInitialised) {
  Owner other;
  EXPECT_EQ(MessageOf([&] { Machine(&other, {std::make_shared<Idle>(), std::make_shared<Idle>()}); }),
            "FSM '" + ClassOf<Owner>().FullName() + "' state '" + ClassOf<Idle>().FullName() +
                "' is already exist.");
  EXPECT_EQ(other.log, "idle:init ");
}

TEST_F(FsmTest, StatesAreAddedAndRemovedWhileRunning) {
  fsm.Start<Idle>();
  fsm.CreateFsmState<FastMove>();
  EXPECT_TRUE(fsm.HasState<FastMove>());
  fsm.ChangeState<FastMove>();
  EXPECT_TRUE(fsm.IsInState<FastMove>());
  EXPECT_FALSE(fsm.IsInState<Move>());  // exact class only
  owner.log.clear();
  auto removed = fsm.RemoveFsmState<Idle>();
  EXPECT_EQ(owner.log, "idle:destroy ");
  EXPECT_FALSE(fsm.HasState<Idle>());
  EXPECT_THROW(fsm.RemoveFsmState<Idle>(), CorvaneException);
  // The current state may be removed too; it stays current and alive until it is left.
  fsm.RemoveFsmState<FastMove>();
  fsm.Update(0.1f, 0.1f);
  fsm.ChangeState<Move>();
  EXPECT_EQ(fsm.GetAllStates().size(), 1u);
}

// The procedure manager's way of stepping on: the running state adds the next
// state, changes to it and removes itself, all through what it is given, IFsm.
template <int N>
class Step : public Logged {
 public:
  // The order counts. The next state must be added before the change, or the change would fail on
  // a missing state; self then keeps this object alive after the machine has dropped it from its
  // states. The constexpr test ends the chain: without it Step<3> would need Step<4>, and so on
  // without end.
  void OnUpdate(IFsm<Owner>* fsm, float, float) override {
    Note(fsm, "update");
    if constexpr (N < 3) {
      fsm->CreateFsmState<Step<N + 1>>();
      ChangeState<Step<N + 1>>(fsm);
      auto self = fsm->RemoveFsmState<Step<N>>();
      EXPECT_EQ(self.get(), this);
    }
  }

 protected:
  const char* Tag() const override { return tags[N]; }
  static constexpr const char* tags[] = {"step0", "step1", "step2", "step3"};
};

TEST(FsmSteps, AStateAddsTheNextStateAndRemovesItselfThroughIFsm) {
  Owner owner;
  Machine fsm("procedures", &owner);
  IFsm<Owner>& view = fsm;
  view.CreateFsmState<Step<0>>(std::make_shared<Step<0>>());
  fsm.Start<Step<0>>();
  fsm.Update(0.1f, 0.1f);
  fsm.Update(0.1f, 0.1f);
  // In each update the new state's init comes before the old state's leave, and the destroy comes
  // last, from the removal. After two updates only Step<2> is left.
  EXPECT_EQ(owner.log,
            "step0:init step0:enter step0:update step1:init step0:leave step1:enter step0:destroy "
            "step1:update step2:init step1:leave step2:enter step1:destroy ");
  EXPECT_TRUE(fsm.IsInState<Step<2>>());
  EXPECT_EQ(fsm.FsmStateCount(), 1);
  EXPECT_EQ(MessageOf([&] { view.CreateFsmState<Step<2>>(); }),
            "FSM '" + fsm.FullName() + "' state '" + ClassOf<Step<2>>().FullName() + "' is already exist.");
  EXPECT_EQ(MessageOf([&] { view.CreateFsmState<Step<3>>(nullptr); }), "Null fsmstate");
  EXPECT_THROW(view.RemoveFsmState<Step<0>>(), CorvaneException);
  EXPECT_EQ(MessageOf([&] { view.RemoveFsmState(nullptr); }), "State type is invalid.");
}

// A handler subscribed twice is called twice per event, and one unsubscribe takes away one of the
// two: 2 calls, then 1 more, make 3. The last event passes no data, so the handler sees null.
TEST_F(FsmTest, EventsGoToTheCurrentStatesHandlers) {
  int calls = 0;
  void* seenSender = nullptr;
  void* seenData = nullptr;
  FsmEventHandler<Owner> handler([&](IFsm<Owner>*, void* s, void* d) {
    ++calls;
    seenSender = s;
    seenData = d;
  });
  Idle* idle = fsm.GetState<Idle>();
  idle->SubscribeEvent(3, handler);
  idle->SubscribeEvent(3, handler);
  fsm.Start<Idle>();
  int sender = 0, data = 0;
  fsm.FireEvent(&sender, 3, &data);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seenSender, &sender);
  EXPECT_EQ(seenData, &data);
  fsm.FireEvent(&sender, 4);  // no handler
  idle->UnsubscribeEvent(3, handler);
  fsm.FireEvent(&sender, 3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(seenData, nullptr);
  EXPECT_EQ(MessageOf([&] { idle->SubscribeEvent(3, nullptr); }), "Event handler is invalid.");
}

TEST_F(FsmTest, DataValues) {
  auto hp = std::make_shared<Variable<int>>(7);
  fsm.SetData("hp", hp);
  EXPECT_TRUE(fsm.HasData("hp"));
  EXPECT_EQ(fsm.GetData<Variable<int>>("hp")->Value(), 7);
  // A value of another type throws, while a missing name gives null, so a caller can tell the two
  // apart.
  EXPECT_THROW(fsm.GetData<Variable<float>>("hp"), std::bad_cast);
  EXPECT_EQ(fsm.GetData("mp"), nullptr);
  EXPECT_TRUE(fsm.RemoveData("hp"));
  EXPECT_FALSE(fsm.RemoveData("hp"));
}

TEST(FsmNames, FullNameIsOwnerClassAndName) {
  Owner owner;
  EXPECT_EQ(Machine(&owner).FullName(), "Game::Owner");
  EXPECT_EQ(Machine("x", &owner).FullName(), "Game::Owner.x");
}

}  // namespace

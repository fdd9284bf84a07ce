/*
 * Checks how an event pool subscribes handlers per event id, refuses what its mode forbids, and
 * delivers events. FireNow runs the handlers during the call, while Fire only queues the event and
 * a later Update runs them on its own thread. Some tests go through EventManager with its fixed
 * mode, the others build a pool with the mode they need. Recorder and small lambdas note what was
 * handled and in which order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/EventManager.h"
#include "framework/EventPool.h"

using namespace Corvane;

namespace {
// The id selects the handlers and stays fixed, while Clear resets only the value.
struct TestArgs : GameEventArgs {
  explicit TestArgs(int32_t id, int value = 0) : id(id), value(value) {}
  int32_t Id() const override { return id; }
  void Clear() override { value = 0; }
  int32_t id;
  int value;
};

// Handlers made from members of a recorder, so that equality is "same function,
// same target".
struct Recorder {
  std::vector<std::string> seen;
  std::thread::id thread;
  // The downcast holds because these tests fire nothing but TestArgs.
  void First(void*, GameEventArgs& e) { seen.push_back("first:" + std::to_string(static_cast<TestArgs&>(e).value)); }
  void Second(void*, GameEventArgs& e) { seen.push_back("second:" + std::to_string(static_cast<TestArgs&>(e).value)); }
  void Where(void*, GameEventArgs&) { thread = std::this_thread::get_id(); }
};

using Pool = EventPool<GameEventArgs>;

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const CorvaneException& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(EventPool, ModeThreeCombinesDistinctHandlersRefusesDuplicatesAndIgnoresIdsWithoutHandlers) {
  EventManager manager;
  Recorder r;
  auto first = IEventManager::Handler::Bind<&Recorder::First>(&r);
  auto second = IEventManager::Handler::Bind<&Recorder::Second>(&r);
  manager.Subscribe(1, first);
  manager.Subscribe(1, second);
  EXPECT_TRUE(manager.Check(1, second));
  // A second, different handler was accepted for id 1, but one equal to a handler already there is
  // refused.
  EXPECT_EQ(ErrorOf([&] { manager.Subscribe(1, first); }), "Event '1' not allow duplicate handler.");
  // FireNow takes the arguments by reference and is done with them on return, so a local object is
  // enough here, whereas Fire needs a shared one that outlives the call.
  TestArgs args(1, 5);
  manager.FireNow(nullptr, args);
  TestArgs other(2);
  manager.FireNow(nullptr, other);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"first:5", "second:5"}));
}

TEST(EventPool, DefaultModeAllowsOneHandlerAndNeedsOne) {
  Pool pool(EventPoolMode::Default);
  Recorder r;
  auto first = Pool::Handler::Bind<&Recorder::First>(&r);
  auto second = Pool::Handler::Bind<&Recorder::Second>(&r);
  pool.Subscribe(7, first);
  EXPECT_EQ(ErrorOf([&] { pool.Subscribe(7, second); }), "Event '7' not allow multi handler.");
  TestArgs unknown(8);
  EXPECT_EQ(ErrorOf([&] { pool.FireNow(nullptr, unknown); }), "Event '8' not allow no handler.");
  // After the only handler leaves, any handler may come as the first one again.
  pool.Unsubscribe(7, first);
  EXPECT_FALSE(pool.Check(7, first));
  pool.Subscribe(7, second);
  EXPECT_TRUE(pool.Check(7, second));
  // Id 7 already has its one handler, yet the message is about the invalid handler, so validity is
  // tested before the mode's limit.
  EXPECT_EQ(ErrorOf([&] { pool.Subscribe(7, Pool::Handler()); }), "Event handler is invalid.");
  EXPECT_EQ(ErrorOf([&] { pool.Check(7, Pool::Handler()); }), "Event handler is invalid.");
}

TEST(EventPool, DuplicateModeRunsAHandlerOncePerSubscriptionAndUnsubscribeRemovesTheLast) {
  Pool pool(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler);
  Recorder r;
  auto first = Pool::Handler::Bind<&Recorder::First>(&r);
  auto second = Pool::Handler::Bind<&Recorder::Second>(&r);
  pool.Subscribe(3, first);
  pool.Subscribe(3, second);
  pool.Subscribe(3, first);
  TestArgs args(3, 1);
  pool.FireNow(nullptr, args);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"first:1", "second:1", "first:1"}));
  r.seen.clear();
  // The list is first, second, first. Removing the last match leaves first, second; removing the
  // earliest would leave second, first, which the final comparison would catch.
  pool.Unsubscribe(3, first);
  pool.FireNow(nullptr, args);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"first:1", "second:1"}));
}

TEST(EventPool, QueuedEventsFromAnotherThreadAreHandledInOrderOnTheUpdatingThread) {
  EventManager manager;
  Recorder r;
  manager.Subscribe(1, IEventManager::Handler::Bind<&Recorder::First>(&r));
  manager.Subscribe(1, IEventManager::Handler::Bind<&Recorder::Where>(&r));
  std::thread worker([&] {
    manager.Fire(nullptr, std::make_shared<TestArgs>(1, 1));
    manager.Fire(nullptr, std::make_shared<TestArgs>(1, 2));
  });
  // Joining first makes the count certain to be 2. The handlers have still not run, since the
  // worker only queued its events.
  worker.join();
  EXPECT_EQ(manager.Count(), 2);
  EXPECT_TRUE(r.seen.empty());
  manager.Update(0.016f, 0.016f);
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"first:1", "first:2"}));
  EXPECT_EQ(r.thread, std::this_thread::get_id());
}

TEST(EventPool, EventsFiredByAHandlerAreHandledInTheSameUpdate) {
  Pool pool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler);
  std::vector<int> order;
  Pool::Handler chain([&](void*, GameEventArgs& e) {
    auto& args = static_cast<TestArgs&>(e);
    order.push_back(args.value);
    // Value 1 queues 2 and value 2 queues 3, where the chain ends. Update therefore has to go on
    // until the queue is empty, not just through the events present when it began, and Fire must
    // be callable while a handler runs.
    if (args.value < 3) pool.Fire(nullptr, std::make_shared<TestArgs>(1, args.value + 1));
  });
  pool.Subscribe(1, chain);
  pool.Fire(nullptr, std::make_shared<TestArgs>(1, 1));
  pool.Update(0, 0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(EventPool, AnErrorDuringUpdateLosesThatEventAndKeepsTheRestQueued) {
  Pool pool(EventPoolMode::Default);
  std::vector<int> handled;
  pool.Subscribe(1, Pool::Handler([&](void*, GameEventArgs& e) {
    const int v = static_cast<TestArgs&>(e).value;
    if (v == 2) throw CorvaneException("boom");
    handled.push_back(v);
  }));
  for (int v : {1, 2, 3}) pool.Fire(nullptr, std::make_shared<TestArgs>(1, v));
  pool.Fire(nullptr, std::make_shared<TestArgs>(9));
  // The queue holds 1, 2, 3 and the event with id 9. The first Update handles 1 and has already
  // taken 2 out when the handler throws, so two events remain. The second Update handles 3 and
  // then stops at id 9, which has no handler.
  EXPECT_EQ(ErrorOf([&] { pool.Update(0, 0); }), "boom");
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(ErrorOf([&] { pool.Update(0, 0); }), "Event '9' not allow no handler.");
  EXPECT_EQ(handled, (std::vector<int>{1, 3}));
  pool.Fire(nullptr, std::make_shared<TestArgs>(1, 4));
  // Shutdown drops the queued event and the subscriptions alike, so id 1, which was handled
  // before, is refused afterwards.
  pool.Shutdown();
  EXPECT_EQ(pool.Count(), 0);
  TestArgs unknown(1);
  EXPECT_EQ(ErrorOf([&] { pool.FireNow(nullptr, unknown); }), "Event '1' not allow no handler.");
}

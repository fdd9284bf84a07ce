/*
 * Tests a pool that maps numeric ids to ordered lists of listeners, each held at most once per id.
 * Most tests register listeners that append a tag to a string, fire an id and compare the string.
 * The later ones change the pool from inside a listener: altering the list being fired is an
 * error, while clearing the whole pool lets the current walk finish over the old list.
 */
#include "framework/EventMsgPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Corvane::EventMsgPool;
using Corvane::InvalidOperationException;

struct Sender {
  int id = 0;
};
using Pool = EventMsgPool<Sender*, void*>;
using Action = Pool::Action;

// Listeners that write their tag into a shared log.
struct Recorder {
  std::string* log;
  char tag;
  void On(Sender*, void*) { *log += tag; }
};

class EventMsgPoolTest : public ::testing::Test {
 protected:
  std::string log;
  Recorder a{&log, 'A'}, b{&log, 'B'}, c{&log, 'C'};
  // Each action keeps the address of its recorder, so the recorder must outlive any firing that
  // can reach it.
  Action A = Action::Bind<&Recorder::On>(&a);
  Action B = Action::Bind<&Recorder::On>(&b);
  Action C = Action::Bind<&Recorder::On>(&c);
  Pool pool;
  Sender sender;

  // Clears the log, fires and returns what was written. When a listener throws there is no return
  // value, but the log member still shows who ran.
  std::string Fire(uint32_t id) {
    log.clear();
    pool.FireEvent(id, &sender, nullptr);
    return log;
  }
};

TEST_F(EventMsgPoolTest, FiresInRegistrationOrderOncePerListener) {
  pool.AddEvent(7, A);
  pool.AddEvent(7, B);
  pool.AddEvent(7, A);  // already there: keeps its first place
  pool.AddEvent(7, C);
  EXPECT_EQ(Fire(7), "ABC");
  pool.RemoveEvent(7, B);
  pool.AddEvent(7, B);
  // Removing B and adding it again gives it a new place at the end, behind C.
  EXPECT_EQ(Fire(7), "ACB");
  pool.RemoveEvent(7, A);
  EXPECT_EQ(Fire(7), "CB");
}

// The free function and the handlers capture nothing, so they reach the log through this pointer;
// a test must set it before firing them.
std::string* g_log = nullptr;
void FreeListener(Sender*, void*) { *g_log += 'F'; }
struct Handler {
  virtual ~Handler() = default;
  virtual void On(Sender*, void*) { *g_log += 'h'; }
};
struct SpecialHandler : Handler {
  void On(Sender*, void*) override { *g_log += 'S'; }
};

TEST_F(EventMsgPoolTest, FiresEveryKindOfListener) {
  g_log = &log;
  SpecialHandler special;
  std::string own = "L";
  pool.AddEvent(3, Action(&FreeListener));
  pool.AddEvent(3, A);
  pool.AddEvent(3, Action::Bind<&Handler::On>(static_cast<Handler*>(&special)));  // the override runs
  pool.AddEvent(3, Action([this, own](Sender*, void*) { log += own; }));
  pool.AddEvent(3, Action(&b, [this](Sender*, void*) { log += 'b'; }));
  EXPECT_EQ(Fire(3), "FASLb");
  // The actions given to RemoveEvent are built afresh: removal goes by equality of function and
  // target, so the caller need not keep the original.
  pool.RemoveEvent(3, Action(&FreeListener));
  pool.RemoveEvent(3, Action::Bind<&Handler::On>(static_cast<Handler*>(&special)));
  EXPECT_EQ(Fire(3), "ALb");
}

TEST_F(EventMsgPoolTest, UnknownIdsAndAbsentListenersDoNothing) {
  EXPECT_EQ(Fire(1), "");
  pool.RemoveEvent(1, A);  // no entry
  pool.AddEvent(2, A);
  pool.RemoveEvent(2, B);  // not held
  EXPECT_EQ(Fire(2), "A");
  pool.RemoveEvent(2, A);
  EXPECT_EQ(pool.DictEvents().count(2), 1u);  // the empty entry stays
  EXPECT_EQ(Fire(2), "");
  pool.AddEvent(3, A);
  pool.Clear();
  EXPECT_EQ(Fire(3), "");
  EXPECT_TRUE(pool.DictEvents().empty());
}

TEST_F(EventMsgPoolTest, OneListenerUnderSeveralIds) {
  pool.AddEvent(1, A);
  pool.AddEvent(2, A);
  EXPECT_EQ(Fire(1), "A");
  EXPECT_EQ(Fire(2), "A");
  // The same listener sits in two separate entries, and each entry knows its own id.
  EXPECT_EQ(pool.DictEvents().at(2)->EventId(), 2u);
}

TEST_F(EventMsgPoolTest, PassesSenderAndParameter) {
  int param = 5;
  Sender* seen = nullptr;
  void* seenParam = nullptr;
  pool.AddEvent(4, Action([&](Sender* s, void* p) {
    seen = s;
    seenParam = p;
  }));
  pool.FireEvent(4, &sender, &param);
  EXPECT_EQ(seen, &sender);
  EXPECT_EQ(seenParam, &param);
}

TEST_F(EventMsgPoolTest, ListenerErrorStopsTheFiringOnly) {
  pool.AddEvent(9, A);
  pool.AddEvent(9, Action([](Sender*, void*) { throw std::runtime_error("boom"); }));
  pool.AddEvent(9, C);
  EXPECT_THROW(Fire(9), std::runtime_error);
  EXPECT_EQ(log, "A");
  // A second firing starts again from the first listener and fails at the same place, so the
  // earlier exception left no half-finished state behind. C is never reached, yet all three stay
  // registered.
  EXPECT_THROW(Fire(9), std::runtime_error);
  EXPECT_EQ(log, "A");
  EXPECT_EQ(pool.DictEvents().at(9)->EventActions().size(), 3u);
}

// A listener that changes the list of the id being fired ends the firing with an
// invalid-operation error once it returns; the change itself stays.
TEST_F(EventMsgPoolTest, ChangingTheFiredListEndsTheFiring) {
  struct Case {
    const char* what;
    bool lastInList;
    bool removeSelf;  // else: adds a new listener to the same id
  } cases[] = {
      {"removes itself", false, true},
      {"removes itself as the last listener", true, true},
      {"adds another listener", false, false},
  };
  for (const Case& k : cases) {
    log.clear();
    Pool p;
    std::string seen;
    Recorder d{&seen, 'D'};
    Action D = Action::Bind<&Recorder::On>(&d);
    Action changer;
    // The lambda takes changer by reference, so at firing time it sees the assigned action and can
    // remove itself; k is copied. The listener behind it writes to the fixture's log, which keeps
    // the two apart.
    changer = Action(&p, [&, k](Sender*, void*) {
      seen += 'X';
      if (k.removeSelf) p.RemoveEvent(5, changer);
      else p.AddEvent(5, D);
    });
    p.AddEvent(5, changer);
    if (!k.lastInList) p.AddEvent(5, Action::Bind<&Recorder::On>(&a));
    // The error is raised even when the changer is last and no listener is left to run.
    EXPECT_THROW(p.FireEvent(5, &sender, nullptr), InvalidOperationException) << k.what;
    EXPECT_EQ(seen, "X") << k.what;
    EXPECT_EQ(log, "") << k.what;  // the listener after it did not run
    seen.clear();
    // After self-removal a new firing raises nothing and X is not written again. In the first case
    // A is still in the list and does run, but writes to log, not to seen.
    if (k.removeSelf) {
      p.FireEvent(5, &sender, nullptr);
      EXPECT_EQ(seen, "") << k.what;
    }
  }
}

TEST_F(EventMsgPoolTest, ChangesThatDoNotTouchTheFiredListAreAllowed) {
  pool.AddEvent(1, Action(&pool, [this](Sender*, void*) {
    pool.AddEvent(2, B);     // another id
    pool.AddEvent(1, C);     // already present
    pool.RemoveEvent(1, B);  // absent
    log += '1';
  }));
  pool.AddEvent(1, C);
  // Adding C again and removing the absent B leave list 1 as it was, so the walk goes on to C. The
  // new listener under id 2 belongs to another list.
  EXPECT_EQ(Fire(1), "1C");
  EXPECT_EQ(Fire(2), "B");
}

TEST_F(EventMsgPoolTest, ClearDuringAFiringFinishesOverTheDetachedList) {
  pool.AddEvent(1, Action(&pool, [this](Sender*, void*) {
    pool.Clear();
    pool.AddEvent(1, B);
    log += '1';
  }));
  pool.AddEvent(1, A);
  // A still runs because the walk holds the list that Clear detached. B went into a new list under
  // the same id, which only the next firing finds.
  EXPECT_EQ(Fire(1), "1A");
  EXPECT_EQ(Fire(1), "B");
}

// The entries a nested firing clears stay until the outermost firing returns: the
// outer walk goes on over them.
TEST_F(EventMsgPoolTest, ClearInANestedFiringWaitsForTheOutermost) {
  pool.AddEvent(2, Action(&pool, [this](Sender*, void*) {
    pool.Clear();
    log += '2';
  }));
  pool.AddEvent(1, Action(&pool, [this](Sender*, void*) {
    pool.FireEvent(2, &sender, nullptr);
    log += '1';
  }));
  pool.AddEvent(1, A);
  // Firing 1 starts firing 2, which clears the pool and logs 2; control returns, 1 is logged, and
  // A still runs from the cleared list.
  EXPECT_EQ(Fire(1), "21A");
  EXPECT_EQ(Fire(1), "");
  pool.AddEvent(1, B);
  EXPECT_EQ(Fire(1), "B");
}

// Firing the same id again and again takes a remembered entry: it must follow the
// table through growth and be forgotten when the table is cleared.
TEST_F(EventMsgPoolTest, RepeatedFiringFollowsGrowthAndClear) {
  pool.AddEvent(1, A);
  EXPECT_EQ(Fire(1), "A");
  // Firing id 1 above made its entry the remembered one; adding 198 more ids must not leave that
  // memory pointing at an old place.
  for (uint32_t id = 2; id < 200; ++id) pool.AddEvent(id, C);  // the table grows
  pool.AddEvent(1, B);
  EXPECT_EQ(Fire(1), "AB");
  // Firing another id in between replaces the remembered entry, and going back to id 1 must find
  // the right list again.
  EXPECT_EQ(Fire(2), "C");
  EXPECT_EQ(Fire(1), "AB");
  pool.Clear();
  // A remembered entry that survived Clear would still run A and B here.
  EXPECT_EQ(Fire(1), "");
  pool.AddEvent(1, C);
  EXPECT_EQ(Fire(1), "C");
}

TEST_F(EventMsgPoolTest, ManyIdsKeepTheirListeners) {
  // Sized once and never grown, because the addresses of its elements serve as listener targets.
  std::vector<int> hits(300);
  for (uint32_t id = 0; id < 300; ++id)
    pool.AddEvent(id * 7919u, Action(&hits[id], [&hits, id](Sender*, void*) { ++hits[id]; }));
  // Id 0 is among these, so zero is an ordinary id.
  for (uint32_t id = 0; id < 300; ++id) pool.FireEvent(id * 7919u, &sender, nullptr);
  pool.FireEvent(1, &sender, nullptr);  // never registered
  for (uint32_t id = 0; id < 300; ++id) EXPECT_EQ(hits[id], 1) << id;
  EXPECT_EQ(pool.DictEvents().size(), 300u);
  EXPECT_EQ(pool.DictEvents().at(299u * 7919u)->EventId(), 299u * 7919u);
}

TEST_F(EventMsgPoolTest, EmptyListenerIsIgnored) {
  pool.AddEvent(1, Action());
  // The empty listener is dropped before an entry for the id is made, so the table stays empty.
  EXPECT_TRUE(pool.DictEvents().empty());
}

}  // namespace

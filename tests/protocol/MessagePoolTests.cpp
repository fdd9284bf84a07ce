// The shared pool: capacity, order, run-time classes and the records that return
// with what they carry.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "protocol/IM_Recycle_Ext.h"
#include "protocol/MessagePool.h"
#include "protocol/Messages.h"

namespace {

using namespace Corvane;
using namespace GameMain::Msg;

// A pooled object of the kind the lockstep engine keeps (game commands, triggers),
// returning itself to a pool of the test's own.
class Token : public IM_Recycle {
 public:
  // Recycle() takes no argument, so the pool has to be reachable from a static member shared by
  // all tokens.
  static inline MessagePool* home = nullptr;
  int value = 0;
  // Passes the object on as its base class; the pool must find the real class at run time. The
  // caller gives the object up with this call.
  void Recycle() override { home->Recycle(static_cast<IM_Recycle*>(this)); }
};
class DerivedToken final : public Token {};

class PoolTest : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture with an empty pool, and tokens must be pointed at it before the
  // first one is recycled.
  void SetUp() override { Token::home = &pool; }
  MessagePool pool{16};
};

// With a capacity of 16 an object is still accepted while 16 are stored, so the count can reach
// 17. The last three of the twenty are turned away.
TEST_F(PoolTest, KeepsSeventeenOfTwentyRecycledAndCreatesTheRest) {
  std::vector<Ping_Msg*> made;
  for (int i = 0; i < 20; ++i) made.push_back(new Ping_Msg());
  // Ownership passes to the pool here; from now on the pointers in the list serve as addresses to
  // compare and must not be dereferenced.
  for (Ping_Msg* p : made) pool.Recycle(p);
  EXPECT_EQ(pool.GetPoolCount<Ping_Msg>(), 17);

  std::set<Ping_Msg*> pooled(made.begin(), made.begin() + 17);
  int fromPool = 0;
  // Holding every handle until the end keeps fetched objects from returning to the pool and being
  // counted twice. The eighteenth fetch finds the pool empty and gets a new object.
  std::vector<MessagePool::Handle<Ping_Msg>> fetched;
  for (int i = 0; i < 18; ++i) {
    fetched.push_back(pool.Fetch<Ping_Msg>());
    fromPool += pooled.count(fetched.back().get()) ? 1 : 0;
  }
  EXPECT_EQ(fromPool, 17);
  EXPECT_EQ(pool.GetPoolCount<Ping_Msg>(), 0);
}

TEST_F(PoolTest, HandsBackTheNewestFirstWithItsOldValues) {
  auto a = pool.Fetch<Ping_Msg>();
  auto b = pool.Fetch<Ping_Msg>();
  a->set_time(11);
  b->set_time(22);
  // Resetting a handle empties it, so the addresses are noted beforehand.
  Ping_Msg* pa = a.get();
  Ping_Msg* pb = b.get();
  // The order of these two resets decides the result: b returns last and therefore comes out
  // first.
  a.reset();
  b.reset();
  auto first = pool.Fetch<Ping_Msg>();
  auto second = pool.Fetch<Ping_Msg>();
  EXPECT_EQ(first.get(), pb);
  EXPECT_EQ(second.get(), pa);
  EXPECT_EQ(first->time(), 22);  // nothing is reset by the pool
}

TEST_F(PoolTest, FilesObjectsUnderTheirOwnRunTimeClass) {
  { auto d = pool.Fetch<DerivedToken>(); }
  EXPECT_EQ(pool.GetPoolCount<DerivedToken>(), 1);
  EXPECT_EQ(pool.GetPoolCount<Token>(), 0);
  auto base = pool.Fetch<Token>();
  // typeid reports the run-time class because it is applied to a reference to a polymorphic type.
  const Token& fetched = *base;
  EXPECT_EQ(typeid(fetched), typeid(Token));  // a new base object, not the derived one
  EXPECT_EQ(pool.GetPoolCount<DerivedToken>(), 1);
}

TEST_F(PoolTest, EnsureCapacityFillsToSixteenAndNeverShrinks) {
  // Filling stops at 16, yet one more recycled token is accepted, giving 17. The second call finds
  // more than it needs and leaves the surplus alone.
  pool.EnsureCapacity<Token>();
  EXPECT_EQ(pool.GetPoolCount<Token>(), 16);
  { auto extra = std::make_unique<Token>(); extra.release()->Recycle(); }
  EXPECT_EQ(pool.GetPoolCount<Token>(), 17);
  pool.EnsureCapacity<Token>();
  EXPECT_EQ(pool.GetPoolCount<Token>(), 17);
  EXPECT_EQ(pool.GetPoolCount<Item_Msg>(), 0);
}

TEST_F(PoolTest, CommandMessageReturnsItsCommandAndIsLeftWithout) {
  {
    auto bare = pool.Fetch<Command_Msg>();
  }
  EXPECT_EQ(pool.GetPoolCount<Command_Msg>(), 1);
  EXPECT_EQ(pool.GetPoolCount<Command>(), 0);
  {
    auto msg = pool.Fetch<Command_Msg>();
    // The message takes ownership of the command, so the handle must let go of it first; otherwise
    // both would give it back.
    msg->set_allocated_m_cmd(pool.Fetch<Command>().release());
  }
  // The second block reused the message left by the first, so the count is still one. Its command
  // was filed separately under its own class.
  EXPECT_EQ(pool.GetPoolCount<Command_Msg>(), 1);
  EXPECT_EQ(pool.GetPoolCount<Command>(), 1);
  EXPECT_FALSE(pool.Fetch<Command_Msg>()->has_m_cmd());
}

TEST(IM_Recycle_Ext, RecyclesOnlyTheFourPooledRecordsAndIgnoresNull) {
  EXPECT_TRUE(IM_Recycle_Ext::IsRecyclable(Command()));
  EXPECT_TRUE(IM_Recycle_Ext::IsRecyclable(Command_Msg()));
  EXPECT_TRUE(IM_Recycle_Ext::IsRecyclable(Ping_Msg()));
  EXPECT_TRUE(IM_Recycle_Ext::IsRecyclable(GetNextFrame_Req()));
  EXPECT_FALSE(IM_Recycle_Ext::IsRecyclable(GetNextFrame_Res()));
  EXPECT_FALSE(IM_Recycle_Ext::IsRecyclable(GameReady_Req()));

  MessagePool& shared = MessagePool::Instance();
  // The shared pool outlives single tests and may already hold objects, so the count is compared
  // with its earlier value and not with zero.
  const int before = shared.GetPoolCount<GameReady_Req>();
  IM_Recycle_Ext::Recycle(std::make_unique<GameReady_Req>());
  EXPECT_EQ(shared.GetPoolCount<GameReady_Req>(), before);
  // The cast selects the overload, as a bare nullptr could convert to either a raw or an owning
  // pointer.
  IM_Recycle_Ext::Recycle(static_cast<IM_Recycle*>(nullptr));
  IM_Recycle_Ext::Recycle(std::unique_ptr<google::protobuf::Message>());
}

// Three threads fetch and recycle records and pooled objects at once; every object
// stays with one holder at a time and the capacity rule holds at the end.
TEST_F(PoolTest, StaysConsistentUnderThreeThreads) {
  std::atomic<int> clashes{0};
  auto work = [&](int seed) {
    for (int round = 0; round < 2000; ++round) {
      std::vector<MessagePool::Handle<Command_Msg>> msgs;
      std::vector<MessagePool::Handle<Token>> tokens;
      // Between 1 and 24 pairs are held per round, which goes past the 17 that can be stored; the
      // threads thus exercise reuse, creation and discarding.
      for (int i = 0; i < 1 + (round + seed) % 24; ++i) {
        auto m = pool.Fetch<Command_Msg>();
        if (m->m_cmd().command_sender() != 0) clashes++;  // someone else's in-flight value
        m->mutable_m_cmd()->set_command_sender(seed + 1);
        msgs.push_back(std::move(m));
        auto t = pool.Fetch<Token>();
        if (t->value != 0) clashes++;
        t->value = seed + 1;
        tokens.push_back(std::move(t));
      }
      // The pool does not reset values, so the marks are cleared while the handles are still held.
      // A mark left behind would look like a clash to the next holder.
      for (auto& m : msgs) m->mutable_m_cmd()->set_command_sender(0);
      for (auto& t : tokens) t->value = 0;
    }
  };
  std::thread a(work, 0), b(work, 1), c(work, 2);
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(clashes.load(), 0);
  // How many objects remain depends on how the threads interleaved, so only the upper limit can be
  // checked.
  EXPECT_LE(pool.GetPoolCount<Command_Msg>(), 17);
  EXPECT_LE(pool.GetPoolCount<Command>(), 17);
  EXPECT_LE(pool.GetPoolCount<Token>(), 17);
}

}  // namespace

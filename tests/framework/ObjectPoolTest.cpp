/*
 * Tests two pools with different rules. CObjectPool is an object of its own, hands things out in
 * handles that recycle on destruction, returns the newest first and leaves the values alone.
 * ReferencePool is static, takes objects back through an explicit Release, calls Clear on them and
 * returns the oldest first. The CObjectPool tests call Validate between steps, so that a broken
 * pool shows up close to the step that broke it.
 */
#include "framework/CObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/ReferencePool.h"

namespace {
using namespace Corvane;

struct Pooled {
  // Objects are held through pointers to this class, and deleting a derived object that way needs
  // a virtual destructor.
  virtual ~Pooled() = default;
  int value = 0;
};
struct Item : Pooled {};
struct SpecialItem : Item {};
struct Other : Pooled {};

using Pool = CObjectPool<Pooled>;

TEST(CObjectPool, FetchCreatesWhenEmptyAndReturnsNewestFirst) {
  Pool pool(16);
  auto x = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  auto y = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_NE(x.get(), y.get());
  EXPECT_EQ(pool.GetPoolCount<Item>(), 0);
  Item* first = x.get();
  Item* second = y.get();
  x.reset();  // the handle recycles
  y.reset();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Item>(), 2);
  auto b = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  auto a = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(b.get(), second);
  EXPECT_EQ(a.get(), first);
}

// Nothing resets a recycled object: whoever fetches it again must expect the old value, here 42.
TEST(CObjectPool, KeepsValuesOfRecycledObjects) {
  Pool pool(16);
  auto x = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  x->value = 42;
  x.reset();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.Fetch<Item>()->value, 42);
}

// A thread that uses two pools of one class keeps their objects apart, and a pool
// made after another one went starts empty.
TEST(CObjectPool, PoolsOfOneClassKeepTheirOwnObjects) {
  Pool a(16), b(16);
  std::set<Item*> fromA, fromB;
  for (int round = 0; round < 3; ++round) {
    auto x = a.Fetch<Item>();
    auto y = b.Fetch<Item>();
    fromA.insert(x.get());
    fromB.insert(y.get());
  }
  EXPECT_EQ(fromA.size(), 1u);  // each pool hands out its one object again
  EXPECT_EQ(fromB.size(), 1u);
  EXPECT_NE(*fromA.begin(), *fromB.begin());
  EXPECT_EQ(a.GetPoolCount<Item>(), 1);
  EXPECT_EQ(b.GetPoolCount<Item>(), 1);
  EXPECT_EQ(a.Validate(), "");
  EXPECT_EQ(b.Validate(), "");

  auto gone = std::make_unique<Pool>(16);
  gone->Fetch<Item>().reset();
  // The next pool may get the address of this one, so its count of 0 shows that nothing kept for
  // the old pool is taken for the new one's.
  gone.reset();
  auto next = std::make_unique<Pool>(16);
  EXPECT_EQ(next->GetPoolCount<Item>(), 0);
  next->Fetch<Item>().reset();
  EXPECT_EQ(next->GetPoolCount<Item>(), 1);
  EXPECT_EQ(next->Validate(), "");
}

// Twenty objects come back to a pool of capacity 16: 17 are kept and 3 dropped. EnsureCapacity
// leaves the 17 as they are and fills the unused class Other up to 16, not 17.
TEST(CObjectPool, KeepsAtMostCapacityPlusOneFreeObjects) {
  Pool pool(16);
  std::vector<Pool::Handle<Item>> held;
  for (int i = 0; i < 20; ++i) held.push_back(pool.Fetch<Item>());
  held.clear();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Item>(), 17);
  pool.EnsureCapacity<Item>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Item>(), 17);
  pool.EnsureCapacity(ClassOf<Other>());
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Other>(), 16);
}

TEST(CObjectPool, FilesObjectsUnderTheirOwnClass) {
  Pool pool(16);
  SpecialItem* special = nullptr;
  {
    // release() takes the object out of its handle without recycling it, and the new handle knows
    // it only as an Item. At the end of the block it must still be filed under its real class.
    Pool::Handle<Item> asBase = Pool::Handle<Item>(pool.Fetch<SpecialItem>().release(), {&pool});
    special = static_cast<SpecialItem*>(asBase.get());
  }
  EXPECT_EQ(pool.GetPoolCount<SpecialItem>(), 1);
  EXPECT_EQ(pool.GetPoolCount<Item>(), 0);
  auto item = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_NE(item.get(), special);
  EXPECT_TRUE(IsExactly<Item>(*item));
  auto again = pool.Fetch(ClassOf<SpecialItem>());
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(again.get(), special);
}

TEST(CObjectPool, FetchByIdentityChecksTheClass) {
  Pool pool(4);
  auto made = pool.Fetch(ClassOf<Other>());
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_TRUE(IsExactly<Other>(*made));
  struct NotPooled {
    virtual ~NotPooled() = default;
  };
  EXPECT_THROW(pool.Fetch(ClassOf<NotPooled>()), std::bad_cast);
  EXPECT_EQ(pool.GetPoolCount<int>(), 0);  // a class never used: an empty stack
}

// An object whose constructor fetches from the same pool, and whose destructor
// recycles into it: objects are made and destroyed outside the pool's lock.
struct Part : Pooled {};
// The pool makes an Assembly without arguments, so the constructor finds the pool through this
// global, which must be set before the first Assembly is made.
CObjectPool<Pooled>* g_partsPool = nullptr;
struct Assembly : Pooled {
  Assembly() : part(g_partsPool->Fetch<Part>()) {}
  CObjectPool<Pooled>::Handle<Part> part;
};

TEST(CObjectPool, ConstructorsMayUseThePool) {
  Pool pool(4);
  g_partsPool = &pool;
  pool.EnsureCapacity<Assembly>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Assembly>(), 4);
  auto a = pool.Fetch<Assembly>();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_NE(a->part, nullptr);
  g_partsPool = nullptr;
}

// Capacity 1 keeps two free assemblies. c and b take those places and hold on to their parts, so
// no Part is free. a finds no room at the end of the block and is destroyed, and the handle to its
// part recycles into the pool.
TEST(CObjectPool, DestructorsOfDroppedObjectsMayUseThePool) {
  Pool pool(1);
  g_partsPool = &pool;
  {
    auto a = pool.Fetch<Assembly>();
    EXPECT_EQ(pool.Validate(), "");
    auto b = pool.Fetch<Assembly>();
    EXPECT_EQ(pool.Validate(), "");
    auto c = pool.Fetch<Assembly>();
    EXPECT_EQ(pool.Validate(), "");
    c.reset();
    EXPECT_EQ(pool.Validate(), "");
    b.reset();
    EXPECT_EQ(pool.Validate(), "");
    EXPECT_EQ(pool.GetPoolCount<Assembly>(), 2);
    EXPECT_EQ(pool.GetPoolCount<Part>(), 0);
  }  // the third is dropped, and its part comes back
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.GetPoolCount<Assembly>(), 2);
  EXPECT_EQ(pool.GetPoolCount<Part>(), 1);
  g_partsPool = nullptr;
}

TEST(CObjectPool, ExplicitRecycleAndReleasedHandles) {
  Pool pool(2);
  auto h = pool.Fetch<Item>();
  EXPECT_EQ(pool.Validate(), "");
  pool.Recycle(std::move(h));
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(pool.GetPoolCount<Item>(), 1);
  pool.Recycle(std::unique_ptr<Pooled>());  // nothing to do
  EXPECT_EQ(pool.GetPoolCount<Item>(), 1);
}

#ifndef NDEBUG
TEST(CObjectPoolDeathTest, RecyclingTwiceAsserts) {
  // The threadsafe style runs the test again in a new process instead of only forking, which
  // matters when other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Two owners of one raw pointer are made on purpose; the assert must end the process at the
  // second Recycle.
  EXPECT_DEATH(
      {
        Pool pool(4);
        Item* raw = pool.Fetch<Item>().release();
        pool.Recycle(std::unique_ptr<Pooled>(raw));
        pool.Recycle(std::unique_ptr<Pooled>(raw));
      },
      "recycled twice");
}
#endif

// ReferencePool

struct Ref : IReference {
  // Counts the Clear calls, which lets a test tell a released object from a new one.
  int cleared = 0;
  int value = 0;
  void Clear() override { ++cleared; }
};
struct OtherRef : IReference {
  void Clear() override {}
};
struct AbstractRef : IReference {};
struct NotRef {
  virtual ~NotRef() = default;
};

TEST(ReferencePool, QueuesOldestFirstAndClearsOnRelease) {
  // The pool is static and may hold objects from another test, so it is emptied first.
  ReferencePool::ClearAll();
  auto a = ReferencePool::Acquire<Ref>();
  auto b = ReferencePool::Acquire<Ref>();
  Ref* pa = a.get();
  ReferencePool::Release(std::move(a));
  ReferencePool::Release(std::move(b));
  EXPECT_EQ(pa->cleared, 1);
  EXPECT_EQ(ReferencePool::Acquire<Ref>().get(), pa);
  // Drops b, which is still queued; otherwise fresh would be b, with cleared at 1.
  ReferencePool::ClearAll();
  ReferencePool::ClearAll();  // empty: nothing to do
  auto fresh = ReferencePool::Acquire<Ref>();
  EXPECT_EQ(fresh->cleared, 0);  // made anew, not the released b
}

TEST(ReferencePool, RefusesBadArguments) {
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const CorvaneException& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([] { ReferencePool::Acquire(nullptr); }), "Reference type is invalid.");
  EXPECT_EQ(message([] { ReferencePool::Acquire(&ClassOf<AbstractRef>()); }),
            "Reference type is not a non-abstract class type.");
  // int is not a class, so it gets the same text as the abstract class. NotRef passes that check
  // and fails the next one, since it is no IReference.
  EXPECT_EQ(message([] { ReferencePool::Acquire(&ClassOf<int>()); }),
            "Reference type is not a non-abstract class type.");
  EXPECT_EQ(message([] { ReferencePool::Acquire(&ClassOf<NotRef>()); }),
            "Reference type '" + ClassOf<NotRef>().FullName() + "' is invalid.");
  EXPECT_EQ(message([] { ReferencePool::Release(&ClassOf<Ref>(), nullptr); }),
            "Reference is invalid.");
  // The class given must be exactly the object's own; being an IReference is not enough.
  EXPECT_EQ(message([] { ReferencePool::Release(&ClassOf<Ref>(), std::make_unique<OtherRef>()); }),
            "Reference type '" + ClassOf<Ref>().FullName() + "' not equals to reference's type '" +
                ClassOf<OtherRef>().FullName() + "'.");
}

}  // namespace

/*
 * Exercises two object pools through factories that record what they create and release. A pool
 * draws objects from its factory when it is built and when Spawn finds none free, moves them
 * between a free and a used list, and hands them back to the factory on Free. Validate is called
 * after most steps, so a damaged list shows up at the operation that caused it. The second pool
 * adds notifications to the objects, pool statistics and a name derived from the object type.
 */
#include <gtest/gtest.h>

#include "framework/ObjectPool.h"
#include "framework/RecycleObjectPool.h"

using namespace Corvane;

namespace {
struct Thing {
  int id;
  bool released = false;
};

// Hands out numbered things it owns and records releases.
class ThingFactory : public ObjectFactory<Thing*> {
 public:
  Thing* CreateObj() override {
    // A negative limit never triggers. Otherwise creation throws once that many objects exist,
    // counted over the factory's whole life and not per pool.
    if (failAfter >= 0 && static_cast<int>(made.size()) >= failAfter) throw std::runtime_error("no more");
    // The id is read from the size before the element is appended, so it equals the object's
    // index. Holding unique_ptr keeps the addresses given to pools stable while the vector grows.
    made.push_back(std::make_unique<Thing>(Thing{static_cast<int>(made.size())}));
    return made.back().get();
  }
  void ReleaseObj(Thing* t) override {
    t->released = true;
    released.push_back(t->id);
  }
  std::vector<std::unique_ptr<Thing>> made;
  std::vector<int> released;
  int failAfter = -1;
};

// Returns the message of a thrown std::exception so that a test can compare its exact text.
// Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(ObjectPool, GrowsByItsStepWhenNothingIsFree) {
  ThingFactory factory;
  // The arguments after the factory are the number of objects made at once and the number made at
  // each growth.
  ObjectPool<Thing*> pool(&factory, 0, 4);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(factory.made.size(), 0u);
  EXPECT_EQ(pool.Spawn()->id, 0);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(factory.made.size(), 4u);
  // The first Spawn made four objects and handed out one; these three calls use up the rest, and
  // the factory count stays at 4.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(pool.Spawn()->id, i);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(factory.made.size(), 4u);
  EXPECT_EQ(pool.UsedCount(), 4u);
}

TEST(ObjectPool, ReturnedObjectsComeBackFirstInFirstOut) {
  ThingFactory factory;
  ObjectPool<Thing*> pool(&factory, 2, 1);
  EXPECT_EQ(pool.Validate(), "");
  Thing* a = pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  Thing* b = pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  // b goes back before a although it was taken later, so the order of the next two spawns tells a
  // queue from a stack.
  pool.UnSpawn(b);
  EXPECT_EQ(pool.Validate(), "");
  pool.UnSpawn(a);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.Spawn(), b);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.Spawn(), a);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(factory.made.size(), 2u);
}

TEST(ObjectPool, RefusedReturnsAndSpawnsChangeNothing) {
  ThingFactory factory;
  ObjectPool<Thing*> pool(&factory, 1, 0);
  EXPECT_EQ(pool.Validate(), "");
  Thing* a = pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  pool.UnSpawn(a);
  EXPECT_EQ(pool.Validate(), "");
  // The object is already on the free list. Accepting it again would put it there twice, and two
  // callers could then be given the same object.
  EXPECT_EQ(ErrorOf([&] { pool.UnSpawn(a); }), "UnSpawn Null");
  EXPECT_EQ(pool.Validate(), "");
  // An object that the pool never handed out is refused with the same message as a double return.
  Thing stranger{99};
  EXPECT_EQ(ErrorOf([&] { pool.UnSpawn(&stranger); }), "UnSpawn Null");
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.FreeCount(), 1u);
  pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_THROW(pool.Spawn(), CorvaneException);  // no free object and a step of 0
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.UsedCount(), 1u);
}

TEST(ObjectPool, AFailingFactoryKeepsTheObjectsMadeBeforeIt) {
  ThingFactory factory;
  factory.failAfter = 2;
  // A factory error during construction reaches the caller. The two objects made before it stay in
  // the factory, so its count is 2 from here on.
  EXPECT_THROW(ObjectPool<Thing*>(&factory, 5, 1), std::runtime_error);
  ObjectPool<Thing*> pool(&factory, 0, 3);
  EXPECT_EQ(pool.Validate(), "");
  // The limit becomes 3 while 2 objects exist, so growth by 3 makes one object and throws on the
  // second. That one object must remain in the pool as free.
  factory.failAfter = static_cast<int>(factory.made.size()) + 1;
  EXPECT_THROW(pool.Spawn(), std::runtime_error);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST(ObjectPool, FreeReleasesFreeObjectsFirstAndForgetsThem) {
  ThingFactory factory;
  ObjectPool<Thing*> pool(&factory, 3, 1);
  EXPECT_EQ(pool.Validate(), "");
  Thing* used = pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  pool.Free();
  EXPECT_EQ(pool.Validate(), "");
  // Spawn took object 0, so 1 and 2 are free and released first, followed by the one still in use.
  // Holders of a used object must not rely on it after Free.
  EXPECT_EQ(factory.released, (std::vector<int>{1, 2, used->id}));
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_EQ(pool.UsedCount(), 0u);
  Thing* next = pool.Spawn();  // a new object, never a released one
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_FALSE(next->released);
  // The ids 0 to 2 were taken by the initial objects, so 3 shows that the factory was asked for a
  // new one.
  EXPECT_EQ(next->id, 3);
}

namespace {
// Writes its notifications to a log that belongs to the factory, so objects from one factory
// report into a single ordered list.
struct Effect : RecycleObject<std::string> {
  explicit Effect(std::vector<std::string>& log) : RecycleObject<std::string>("owner"), log(log) {}
  bool Init() override {
    log.push_back("init");
    return false;  // ignored by the pool
  }
  void Release() override { log.push_back("release"); }
  std::vector<std::string>& log;
};

class EffectFactory : public RecycleObjectFactory<Effect> {
 public:
  std::unique_ptr<Effect> CreateObject() override { return std::make_unique<Effect>(log); }
  std::vector<std::string> log;
};

template <class A, class B>
struct Pair {};
struct Plain : RecycleObject<int> {
  Plain() : RecycleObject<int>(0) {}
};
}  // namespace

#ifndef NDEBUG
// A factory that hands out an object it already gave: the pool then holds one
// object twice, which its validator names.
namespace {
class RepeatingFactory : public ObjectFactory<Thing*> {
 public:
  // Gives the same address each time, which breaks the rule that a factory must return distinct
  // objects.
  Thing* CreateObj() override { return &thing; }
  void ReleaseObj(Thing*) override {}
  Thing thing{0};
};
}  // namespace

TEST(ObjectPool, ValidateNamesAnObjectHeldTwice) {
  RepeatingFactory factory;
  ObjectPool<Thing*> pool(&factory, 2, 1);
  // The initial two objects are one pointer, so it sits twice on the free list. The first Spawn
  // moves one copy to the used list, and the second moves the other, leaving the duplicate there.
  EXPECT_EQ(pool.Validate(), "an object twice in one list");
  pool.Spawn();
  EXPECT_EQ(pool.Validate(), "an object both free and in use");
  pool.Spawn();
  EXPECT_EQ(pool.Validate(), "an object twice in one list");
}
#endif

TEST(RecycleObjectPool, TellsObjectsWhenTheyAreSpawnedAndReturned) {
  EffectFactory factory;
  RecycleObjectPool<Effect, std::string> pool(&factory, 5, 2, 10);
  EXPECT_EQ(pool.Validate(), "");
  // Init ran once for each of the five initial objects. Spawning and returning do not add such
  // entries.
  EXPECT_EQ(factory.log.size(), 5u);
  PoolInfo info = pool.GetPoolInfo();
  EXPECT_EQ(info.FreeCount, 5);
  EXPECT_EQ(info.InitialCapacity, 5);
  // The three counters are summed so that one check shows them at 0 on a new pool, assuming none
  // is negative.
  EXPECT_EQ(info.AcquireCount + info.ReleaseCount + info.CurrentCapacity, 0);
  Effect* effect = pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_TRUE(effect->InUse());
  EXPECT_EQ(effect->Owner(), "owner");
  EXPECT_EQ(pool.GetPoolInfo().FreeCount, 4);
  pool.UnSpawn(effect);
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_FALSE(effect->InUse());
  // A second return still tells the object before it is refused.
  effect->InUse(true);
  EXPECT_EQ(ErrorOf([&] { pool.UnSpawn(effect); }), "UnSpawn Null");
  EXPECT_EQ(pool.Validate(), "");
  EXPECT_FALSE(effect->InUse());
  EXPECT_EQ(pool.Name(), "Effect");
  EXPECT_EQ(pool.ToString(), "Effect\r\nFreeCount:5\r\nInitialCapacity:5\r\n");
  EXPECT_EQ(pool.MaxCapacity(), 10u);
  pool.Spawn();
  EXPECT_EQ(pool.Validate(), "");
  pool.Free();
  EXPECT_EQ(pool.Validate(), "");
  // One object is in use and four are free, and Free releases all five. Nothing was logged as
  // released earlier, so returning an object does not count as a release.
  EXPECT_EQ(std::count(factory.log.begin(), factory.log.end(), "release"), 5);
  EXPECT_EQ(pool.FreeCount(), 0u);
  // The pool is empty after Free, so the next Spawn must grow and will show which factory it uses.
  EffectFactory other;
  pool.RecycleObjectFactory(&other);
  EXPECT_EQ(pool.RecycleObjectFactory(), &other);
  pool.Spawn();  // growth makes ExtendNub objects with the factory set now
  EXPECT_EQ(other.log.size(), 2u);
}

// Namespaces are dropped, and for a generic type the name of its first argument is appended: Cache
// with Bullet becomes CacheBullet. Further arguments and nested argument lists are left out.
TEST(RecycleObjectPool, NamesGenericTypesByTheirFirstArgument) {
  EXPECT_EQ(detail::PoolName("Corvane::Effect"), "Effect");
  EXPECT_EQ(detail::PoolName("Game::Cache<Game::Bullet, int>"), "CacheBullet");
  EXPECT_EQ(detail::PoolName("Cache<std::vector<int>>"), "Cachevector");
  EXPECT_EQ(detail::PoolName("Plain"), "Plain");
}

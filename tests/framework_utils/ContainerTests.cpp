/*
 * Exercises a ring buffer of fixed capacity, a priority queue that gives the smallest item first,
 * and an array that grows by appending. The ring buffer tests move the indexes to chosen slots
 * first, so that block transfers have to cross the end of the storage. Refusals are compared by
 * their text, and a refused call must leave the contents as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "framework/PriorityQueue.h"
#include "framework/ResizeableArray.h"
#include "framework/RingBuffer.h"

using namespace Corvane;

namespace {
// Only std::out_of_range is turned into its text; an exception of another type passes through and
// fails the test.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(RingBuffer, BlockWritesAndReadsWrapAroundTheEnd) {
  RingBuffer<char> ring(4);
  for (char c : {'A', 'B', 'C'}) ring.Write(c);
  EXPECT_EQ(ring.Read(), 'A');
  EXPECT_EQ(ring.Read(), 'B');
  const char def[] = {'D', 'E', 'F'};
  ring.Write(std::span<const char>(def));
  EXPECT_TRUE(ring.Full());
  // Three single writes put the write index at 3, so D goes into slot 3 and E and F into slots 0
  // and 1. The next free slot is (3 + 3) % 4 = 2, which is also where C still waits to be read.
  EXPECT_EQ(ring.WriteIndex(), 2);
  char out[4];
  ring.Read(std::span<char>(out));
  EXPECT_EQ(std::string(out, 4), "CDEF");
  EXPECT_TRUE(ring.Empty());
}

TEST(RingBuffer, WrapsFromTheLastPosition) {
  RingBuffer<int> ring(4);
  for (int i = 0; i < 3; ++i) ring.Write(i);
  for (int i = 0; i < 3; ++i) ring.Read();
  // Both indexes now stand on the last slot, so 7 is stored there and 8 and 9 continue at slots 0
  // and 1.
  ASSERT_EQ(ring.ReadIndex(), 3);
  const int items[] = {7, 8, 9};
  ring.Write(std::span<const int>(items));
  EXPECT_EQ(ring.AvailableToRead(), 3);
  EXPECT_EQ(ring.AvailableToWrite(), 1);
  int out[3];
  ring.Read(std::span<int>(out));
  EXPECT_EQ(std::vector<int>(out, out + 3), (std::vector<int>{7, 8, 9}));
}

TEST(RingBuffer, RefusedCallsNameTheReasonAndChangeNothing) {
  RingBuffer<int> ring(4);
  const int five[] = {1, 2, 3, 4, 5};
  int two[2];
  EXPECT_EQ(ErrorOf([&] { ring.Write(std::span<const int>(five)); }), "Queue Almost Full!");
  EXPECT_EQ(ErrorOf([&] { ring.Read(); }), "Queue Empty!");
  EXPECT_EQ(ErrorOf([&] { ring.Read(std::span<int>(two)); }), "Queue Empty!");
  ring.Write(1);
  EXPECT_EQ(ErrorOf([&] { ring.Read(std::span<int>(two)); }), "Queue Almost Empty!");
  for (int i = 0; i < 3; ++i) ring.Write(i);
  EXPECT_EQ(ErrorOf([&] { ring.Write(9); }), "Queue Full!");
  // Even a block of no items is refused while the buffer is full, so fullness is tested regardless
  // of the block's length.
  EXPECT_EQ(ErrorOf([&] { ring.Write(std::span<const int>()); }), "Queue Full!");
  EXPECT_EQ(ring.AvailableToRead(), 4);
  EXPECT_EQ(ring.Read(), 1);
}

namespace {
struct Job {
  int priority;
  int id;
  int CompareTo(const Job& other) const { return priority - other.priority; }
  bool operator==(const Job&) const = default;
};
}  // namespace

TEST(PriorityQueue, PopsInOrder) {
  PriorityQueue<int> queue;
  for (int v : {5, 1, 4, 1, 3}) queue.Push(v);
  EXPECT_EQ(queue.First(), 1);
  EXPECT_TRUE(queue.Contains(4));
  EXPECT_FALSE(queue.Contains(2));
  std::vector<int> popped;
  while (!queue.Empty()) popped.push_back(queue.Pop());
  EXPECT_EQ(popped, (std::vector<int>{1, 1, 3, 4, 5}));
  EXPECT_THROW(queue.Pop(), std::out_of_range);
  EXPECT_THROW(queue.First(), std::out_of_range);
}

TEST(PriorityQueue, UsesTheItemsOwnComparisonAndKeepsTheHeapUnderManyOperations) {
  PriorityQueue<Job> queue;
  queue.Push({2, 0});
  queue.Push({1, 1});
  EXPECT_EQ(queue.Pop().id, 1);
  PriorityQueue<int> heap;
  std::vector<int> expected;
  uint32_t seed = 12345;
  for (int i = 0; i < 500; ++i) {
    // Unsigned arithmetic wraps by definition, so each run produces the same sequence. The shift
    // leaves at most 65535, which keeps v between 0 and 99, and 500 draws from 100 values are
    // certain to contain duplicates.
    seed = seed * 1103515245u + 12345u;
    const int v = static_cast<int>(seed >> 16) % 100;
    heap.Push(v);
    expected.push_back(v);
  }
  std::sort(expected.begin(), expected.end());
  for (int v : expected) EXPECT_EQ(heap.Pop(), v);
}

TEST(PriorityQueue, PushAndPopFromSeveralThreads) {
  PriorityQueue<int> queue;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // The threads push separate ranges, 0 to 199, 1000 to 1199 and so on, so no value occurs
      // twice and the strict comparison below holds. A lost push would show in the count.
      for (int i = 0; i < 200; ++i) queue.Push(t * 1000 + i);
    });
  }
  for (auto& thread : threads) thread.join();
  int previous = -1, count = 0;
  while (!queue.Empty()) {
    const int v = queue.Pop();
    EXPECT_GT(v, previous);
    previous = v;
    ++count;
  }
  EXPECT_EQ(count, 800);
}

TEST(ResizeableArray, GrowsShrinksAndRemovesByIdentity) {
  auto x = std::make_shared<std::string>("X");
  ResizeableArray<std::shared_ptr<std::string>> array(2);
  array.Append(x);
  // The size given to the constructor counts as two null elements, so x lands at index 2.
  EXPECT_EQ(array.Count(), 3);
  EXPECT_EQ(array[2], x);
  EXPECT_EQ(array[0], nullptr);
  EXPECT_TRUE(array.Contains(std::make_shared<std::string>("X")));  // equal value
  array.Remove(std::make_shared<std::string>("X"));                 // but not the same object
  EXPECT_EQ(array.Count(), 3);
  array.Remove(x);
  EXPECT_EQ(array.Count(), 2);
  array.Append(x);
  array.Append(x);
  array.Remove(x);
  // Two appends raised the count to 4, and a single Remove took out both references to x.
  EXPECT_EQ(array.Count(), 2);
  EXPECT_THROW(array[2], std::out_of_range);
  EXPECT_THROW(array.RemoveAt(-1), std::out_of_range);
}

TEST(ResizeableArray, ClearEmptiesElementsAndRemoveAtShiftsDown) {
  ResizeableArray<const char*> array(0);
  for (const char* s : {"A", "B", "C"}) array.Append(s);
  array.RemoveAt(0);
  EXPECT_EQ(array.Count(), 2);
  EXPECT_STREQ(array[0], "B");
  EXPECT_STREQ(array[1], "C");
  array.Clear();
  // Clear nulls the elements but keeps the count.
  EXPECT_EQ(array.Count(), 2);
  EXPECT_EQ(array[0], nullptr);
}

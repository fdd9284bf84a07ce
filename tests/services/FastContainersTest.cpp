/*
 * Pins down the behaviour of the container classes and bit helpers at their edges: when storage
 * grows, which slot is reused, and what is refused. Each test builds its own small container and
 * follows it step by step, so the order of the calls matters within a test. Exact capacities are
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/containers/BiDictionary.h"
#include "services/containers/FastBucket.h"
#include "services/containers/FastDictionary.h"
#include "services/containers/FastList.h"
#include "services/containers/FastQueue.h"
#include "services/containers/FastSorter.h"
#include "services/containers/FastStack.h"
#include "services/containers/Shortcuts.h"

using namespace Corvane;

TEST(FastList, GrowsByDoublingOrToTheRequestedMinimum) {
  FastList<int> list;
  for (int i = 0; i < 8; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  list.Add(8);
  EXPECT_EQ(list.Capacity(), 16);

  FastList<int> ranged;
  ranged.AddRange(std::vector<int>(20, 1));
  // Doubling 8 to 16 would not hold 20 items, so the requested minimum wins, here one more than
  // the count.
  EXPECT_EQ(ranged.Capacity(), 21);
  EXPECT_EQ(ranged.Count(), 20);
}

TEST(FastList, CopyKeepsCountAndCapacity) {
  FastList<int> list;
  list.Add(1);
  list.Add(2);
  list.Add(3);
  FastList<int> copy(list);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Capacity(), 8);
}

TEST(FastList, IndexesAreCheckedAgainstTheCount) {
  FastList<int> list;
  list.Add(1);
  list.Add(2);
  EXPECT_EQ(list[1], 2);
  EXPECT_THROW(list[2], std::out_of_range);   // inside the storage, past the items
  EXPECT_THROW(list[-1], std::out_of_range);
  list.FastClear();
  // FastClear sets the count back, so index 0 is refused just like one past the end.
  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
}

TEST(FastList, RemoveReverseAndText) {
  FastList<int> list(std::vector<int>{4, 5, 6, 5});
  // Takes out only the first match: the 5 at index 1 goes, the one at the end stays.
  EXPECT_TRUE(list.Remove(5));
  EXPECT_EQ(list.ToArray(), (std::vector<int>{4, 6, 5}));
  EXPECT_FALSE(list.Remove(9));
  list.Reverse();
  EXPECT_EQ(list.ToArray(), (std::vector<int>{5, 6, 4}));
  EXPECT_NE(list.ToString().find(": 5, 6, 4"), std::string::npos);
  FastList<int> empty;
  // The colon comes with the items, so an empty list has none.
  EXPECT_EQ(empty.ToString().find(':'), std::string::npos);
}

TEST(FastStack, PushPopAndEmptyChecks) {
  FastStack<std::string> stack(1);
  stack.Add("a");
  stack.Add("b");
  EXPECT_EQ(stack.Capacity(), 2);
  EXPECT_EQ(stack.Peek(), "b");
  EXPECT_EQ(stack.Pop(), "b");
  EXPECT_EQ(stack.Pop(), "a");
  EXPECT_THROW(stack.Pop(), std::out_of_range);
  EXPECT_THROW(stack[0], std::out_of_range);
}

TEST(FastQueue, WrapsThenGrowsKeepingOrder) {
  FastQueue<char> queue(2);
  queue.Add('A');
  queue.Add('B');
  EXPECT_EQ(queue.Pop(), 'A');
  queue.Add('C');  // wraps into slot 0
  EXPECT_EQ(queue.Capacity(), 2);
  queue.Add('D');  // full: grows and relocates oldest first
  EXPECT_EQ(queue.Capacity(), 4);
  // Before growing, C sat in slot 0 and B in slot 1. Copying the storage as it lay would have
  // given C before B.
  EXPECT_EQ(queue.ToArray(), (std::vector<char>{'B', 'C', 'D'}));
  EXPECT_EQ(queue.Peek(), 'B');
  EXPECT_EQ(queue.PeekTail(), 'D');
  queue.FastClear();
  EXPECT_THROW(queue.Pop(), std::out_of_range);
}

TEST(FastBucket, ReusesFreedSlotsAndOpensGapsOnInsert) {
  FastBucket<char> bucket;
  EXPECT_EQ(bucket.Add('A'), 0);
  EXPECT_EQ(bucket.Add('B'), 1);
  EXPECT_EQ(bucket.Add('C'), 2);
  bucket.RemoveAt(1);
  EXPECT_EQ(bucket.Add('D'), 1);
  // The item comes first, the slot second. Slots 0 to 2 were in use, so jumping to 5 opens 3 and 4
  // as free slots and lifts the peak to 6.
  bucket.InsertAt('E', 5);
  EXPECT_EQ(bucket.PeakCount(), 6);
  EXPECT_EQ(bucket.OpenSlots().Count(), 2);
  EXPECT_EQ(bucket.OpenSlots()[0], 3);
  EXPECT_EQ(bucket.OpenSlots()[1], 4);
  EXPECT_EQ(bucket.Count(), 4);
  // Taking a gap slot directly leaves the other free slot in place.
  bucket.InsertAt('F', 3);
  EXPECT_EQ(bucket.OpenSlots().Count(), 1);
  EXPECT_EQ(bucket.Add('G'), 4);

  FastList<char> items;
  bucket.Enumerate(items);
  // Items come out in slot order, not in the order they were added: E was inserted before F and G
  // but sits in slot 5.
  EXPECT_EQ(items.ToArray(), (std::vector<char>{'A', 'D', 'C', 'F', 'G', 'E'}));
}

TEST(FastBucket, GrowsWhenTheLastSlotIsTaken) {
  FastBucket<int> bucket(8);
  bucket.InsertAt(1, 7);
  // Growth follows the highest slot, not the number of items: one item in slot 7 of 8 is enough to
  // double the storage.
  EXPECT_EQ(bucket.Capacity(), 16);
}

TEST(FastBucket, EmptySlotsAreNeitherReadNorRemoved) {
  FastBucket<int> bucket;
  bucket.Add(0);
  bucket.Add(7);
  bucket.RemoveAt(0);
  EXPECT_THROW(bucket[0], std::out_of_range);
  EXPECT_THROW(bucket[5], std::out_of_range);
  EXPECT_THROW(bucket.RemoveAt(0), std::out_of_range);
  // The Safe variant answers false for an empty slot where RemoveAt throws.
  EXPECT_FALSE(bucket.SafeRemoveAt(0, 0));
  // The freed slot 0 holds the default value 0; the live 0 elsewhere still counts.
  bucket.Add(3);          // takes slot 0
  bucket.InsertAt(0, 4);  // a live 0 in slot 4
  // Removes by value. Slots 2 and 3 are gaps now, and the search must pass them and reach the live
  // 0 in slot 4.
  EXPECT_TRUE(bucket.Remove(0));
  EXPECT_FALSE(bucket.ContainsAt(4, 0));
  EXPECT_TRUE(bucket.ContainsAt(1, 7));
}

TEST(FastSorter, KeepsOrderAndUsesTheFreeFrontRoom) {
  FastSorter<int> sorter;
  for (int v : {7, 1, 5, 3}) sorter.Add(v);
  EXPECT_EQ(sorter.PopMin(), 1);
  EXPECT_EQ(sorter.PopMin(), 3);
  EXPECT_EQ(sorter.Offset(), 2);
  // 5 and 7 lie in slots 2 and 3, at the end of the storage. The smaller 4 goes into the freed
  // slot 1 in front of them.
  sorter.Add(4);
  EXPECT_EQ(sorter.Offset(), 1);  // shifted left, no growth
  EXPECT_EQ(sorter.Capacity(), 4);
  EXPECT_EQ(sorter.PeekMin(), 4);
  EXPECT_EQ(sorter.PeekMax(), 7);
  EXPECT_EQ(sorter.PopMax(), 7);
  EXPECT_EQ(sorter.PopMax(), 5);
  EXPECT_EQ(sorter.PopMax(), 4);
  // Emptying the sorter returns the offset to the start.
  EXPECT_EQ(sorter.Offset(), 0);
  EXPECT_THROW(sorter.PopMin(), std::out_of_range);
}

TEST(FastSorter, EqualItemGoesRightAfterTheOneFound) {
  using Item = std::pair<int, char>;
  // Compares the numbers only, so the letters tell equal items apart.
  FastSorter<Item> sorter([](const Item& a, const Item& b) { return a.first - b.first; });
  sorter.Add({1, 'a'});
  sorter.Add({2, 'b'});
  sorter.Add({3, 'c'});
  sorter.Add({2, 'x'});
  EXPECT_EQ(sorter.PopMin().second, 'a');
  EXPECT_EQ(sorter.PopMin().second, 'b');
  EXPECT_EQ(sorter.PopMin().second, 'x');
}

TEST(FastDictionary, OneSlotPerHashCode) {
  FastDictionary<int, std::string> dict;
  EXPECT_TRUE(dict.Add(5, "five"));
  EXPECT_FALSE(dict.Add(5, "again"));
  EXPECT_FALSE(dict.Add(4101, "same slot"));  // 4101 % 4096 == 5
  // The stored key is compared too, so a key that merely shares the slot is not reported as
  // present.
  EXPECT_FALSE(dict.ContainsKey(4101));
  EXPECT_EQ(dict[5], "five");
  EXPECT_THROW(dict[4101], std::out_of_range);
  EXPECT_TRUE(dict.Remove(5));
  EXPECT_TRUE(dict.Add(4101, "now free"));
  std::string value;
  EXPECT_TRUE(dict.TryGetValue(4101, value));
  EXPECT_EQ(value, "now free");
  EXPECT_FALSE(dict.TryGetValue(5, value));
  EXPECT_THROW(dict.Add(-1, "negative"), std::out_of_range);
}

TEST(BiDictionary, ReadsBothWays) {
  BiDictionary<int, std::string> dict;
  dict.Add(1, "one");
  EXPECT_EQ(dict.GetReversed("one"), 1);
  int key = 0;
  // The Try form returns false for an unknown value where GetReversed throws.
  EXPECT_FALSE(dict.TryGetValueReversed("two", key));
  EXPECT_THROW(dict.GetReversed("two"), std::out_of_range);
  EXPECT_THROW(dict.Add(1, "uno"), std::invalid_argument);
  dict.Remove(1, "one");
  EXPECT_FALSE(dict.ContainsKey(1));
}

TEST(Shortcuts, BitsWrapAtTheMaskWidth) {
  std::uint64_t mask = 0;
  Shortcuts::SetBitTrue(mask, 6);
  // 70 wraps to 70 - 64 = 6, the bit just set.
  EXPECT_TRUE(Shortcuts::GetBit(mask, 70));
  std::uint32_t small = 0;
  Shortcuts::SetBitTrue(small, 33);
  // In 32 bits, 33 wraps to bit 1, whose value is 2.
  EXPECT_EQ(small, 2u);
  Shortcuts::SetBitFalse(small, 1);
  EXPECT_EQ(small, 0u);

  std::vector<int> a{1, 2, 3, 4, 0};
  // Moves the first four items one place right over the 0, and slot 0 keeps its 1. Source and
  // target overlap, so copying from the front would spread that 1 over the rest.
  Shortcuts::Shift(a, 0, 4, 1);
  EXPECT_EQ(a, (std::vector<int>{1, 1, 2, 3, 4}));
}

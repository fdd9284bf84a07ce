/*
 * Checks the extension helpers for callbacks, vectors, arrays, maps and linked lists, above all at
 * their edges: null callbacks, empty containers, indexes outside the range, and containers edited
 * while a helper walks them. Each test builds its own containers and can run alone. The
 * linked-list walks come from a table of cases, each run on a fresh list and judged by what was
 * visited, what is left and the count.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/ArrayExtensions.h"
#include "framework/CollectionExtensionMethods.h"
#include "framework/CorvaneAction.h"
#include "framework/CorvaneActionExtension.h"
#include "framework/InvalidOperationException.h"
#include "framework/LinkedList.h"
#include "framework/ListExtensions.h"

namespace {
using namespace Corvane;
using C = CollectionExtensionMethods;

// False has two sources here: an empty callback that was skipped, and a predicate that ran and
// said no. So isEven gives false for 3 although it was called, while the empty
// std::function<bool()> gives false without the std::bad_function_call that a direct call would
// throw.
TEST(InvokeGracefully, NullCallbacksAreSkipped) {
  int calls = 0;
  CorvaneAction<> none;
  CorvaneAction<int> one([&](int v) { calls += v; });
  std::function<bool(int)> isEven = [](int v) { return v % 2 == 0; };
  CorvaneFunc<int, bool> delegatePredicate([](int v) { return v > 0; });
  EXPECT_FALSE(CorvaneActionExtension::InvokeGracefully(none));
  EXPECT_TRUE(CorvaneActionExtension::InvokeGracefully(one, 2));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(CorvaneActionExtension::InvokeGracefully(isEven, 3));
  EXPECT_TRUE(CorvaneActionExtension::InvokeGracefully(isEven, 4));
  EXPECT_TRUE(CorvaneActionExtension::InvokeGracefully(delegatePredicate, 1));
  EXPECT_FALSE(CorvaneActionExtension::InvokeGracefully(std::function<bool()>()));
  EXPECT_FALSE(ActionExtension::InvokeGracefully(std::function<void()>()));
}

TEST(CollectionExtensionMethods, WrappedIndexing) {
  std::vector<char> list{'a', 'b', 'c'};
  struct Case {
    int index;
    char expected;
  } cases[] = {{3, 'a'}, {7, 'b'}, {-1, 'c'}, {-4, 'c'}, {0, 'a'}};
  // Indexes wrap around the length 3: 7 leaves 1, so 'b', and -4 plus 6 is 2, so 'c'. The C++
  // remainder alone would not do, since -4 % 3 is -1.
  for (const Case& c : cases) EXPECT_EQ(C::Get(list, c.index), c.expected) << c.index;
  EXPECT_EQ(C::Pop(list, 0), 'a');
  EXPECT_EQ(list, (std::vector<char>{'b', 'c'}));
  std::vector<int> empty;
  // An empty list has no length to wrap by, so both calls throw, even for index 0.
  EXPECT_THROW(C::Get(empty, 0), std::out_of_range);
  EXPECT_THROW(C::Pop(empty, 5), std::out_of_range);
}

TEST(CollectionExtensionMethods, RandomChoiceOfAnEmptyListIsNone) {
  EXPECT_FALSE(C::GetRandom(std::vector<int>{}).has_value());
  const std::vector<int> list{4, 5, 6};
  for (int i = 0; i < 50; ++i) {
    const auto v = C::GetRandom(list);
    ASSERT_TRUE(v.has_value());
    EXPECT_GE(*v, 4);
    EXPECT_LE(*v, 6);
  }
}

TEST(CollectionExtensionMethods, Dictionaries) {
  std::map<int, std::string> dict{{1, "one"}, {2, "two"}};
  EXPECT_EQ(C::GetValue(dict, 2), "two");
  EXPECT_EQ(C::GetValue(dict, 3), "");
  EXPECT_EQ(C::Find(dict, [](const std::string& v) { return v[0] == 't'; }), "two");
  EXPECT_EQ(C::Find(dict, [](const std::string& v) { return v.empty(); }), "");
  // A missing key throws in Pop, unlike in GetValue, and the map must keep both entries.
  EXPECT_THROW(C::Pop(dict, 9), std::out_of_range);
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_EQ(C::Pop(dict, 1), "one");
  std::string seen;
  C::Dict_Foreach(dict, [&](int k, const std::string& v) { seen += std::to_string(k) + v; });
  EXPECT_EQ(seen, "2two");
}

// The callback appends 3 while Map is on the first element, and the walk must still reach it: 1,
// 2, 3. A length taken once at the start would stop after 2. Apply then writes each result back in
// place.
TEST(CollectionExtensionMethods, MapAndApplyReReadTheCount) {
  std::vector<int> list{1, 2};
  int visits = 0;
  C::Map(list, [&](int v) {
    ++visits;
    if (v == 1) list.push_back(3);
  });
  EXPECT_EQ(visits, 3);
  C::Apply(list, [](int v) { return v * 10; });
  EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));
  std::array<int, 2> arr{1, 2};
  C::Apply(arr, [](int v) { return -v; });
  EXPECT_EQ(arr[1], -2);
}

TEST(CollectionExtensionMethods, FindOnALinkedList) {
  const std::list<int> list{1, 2, 3};
  EXPECT_EQ(C::Find_Lk_First(list, [](int v) { return v > 1; }), 2);
  // No match gives the default 0, which a caller can't tell from a stored 0.
  EXPECT_EQ(C::Find_Lk_First(list, [](int v) { return v > 5; }), 0);
}

// Joins the values without separators. With the one-digit values used here the text has one
// character per node, which lets the walk test compare its length with Count().
std::string Contents(const LinkedList<int>& list) {
  std::string text;
  for (auto node = list.First(); node; node = node->Next()) text += std::to_string(node->Value());
  return text;
}

// The walks take the next node after the action has run, so they see what the
// action did to the list: the list [1, 2, 3] is edited when the walk reaches `at`.
TEST(CollectionExtensionMethods, LinkedListWalksSeeChangesMadeByTheAction) {
  using Edit = std::function<void(LinkedList<int>&)>;
  struct Case {
    const char* name;
    bool reverse;
    int at;
    Edit edit;
    const char* visited;
    const char* after;
  } cases[] = {
      {"remove current ends the walk", false, 2, [](auto& l) { l.Remove(2); }, "12", "13"},
      {"remove next skips it", false, 1, [](auto& l) { l.Remove(2); }, "13", "13"},
      {"remove earlier changes nothing ahead", false, 2, [](auto& l) { l.Remove(1); }, "123", "23"},
      {"append is visited", false, 3, [](auto& l) { l.AddLast(4); }, "1234", "1234"},
      {"remove current and add it back still ends", false, 2,
       [](auto& l) { l.Remove(2); l.AddLast(2); }, "12", "132"},
      {"reverse: remove current ends the walk", true, 2, [](auto& l) { l.Remove(2); }, "32", "13"},
      {"reverse: remove previous skips it", true, 3, [](auto& l) { l.Remove(2); }, "31", "13"},
      {"reverse: add first is visited", true, 1, [](auto& l) { l.AddFirst(0); }, "3210", "0123"},
      {"remove every node from the first", false, 1, [](auto& l) { l.Clear(); }, "1", ""},
  };
  for (const Case& c : cases) {
    LinkedList<int> list{1, 2, 3};
    std::string visited;
    const auto action = [&](int v) {
      visited += std::to_string(v);
      // The digit is appended first, so size() already counts the current node. If a walk did go
      // on after 2 was removed and added back, the new 2 would come fourth, and the limit would
      // keep the edit from repeating without end.
      if (v == c.at && visited.size() <= 3) c.edit(list);  // once, and only on an original node
    };
    if (c.reverse) C::ForeachReverse_Action(list, action);
    else C::Foreach_Action(list, action);
    EXPECT_EQ(visited, c.visited) << c.name;
    EXPECT_EQ(Contents(list), c.after) << c.name;
    EXPECT_EQ(list.Count(), std::string(c.after).size()) << c.name;
  }
}

TEST(LinkedList, RemovedNodesLeaveTheList) {
  LinkedList<int> list{1, 2, 3};
  auto middle = list.First()->Next();
  list.Remove(middle);
  EXPECT_EQ(middle->List(), nullptr);
  EXPECT_EQ(middle->Next(), nullptr);
  EXPECT_EQ(middle->Previous(), nullptr);
  EXPECT_EQ(list.First()->Next(), list.Last());
  EXPECT_EQ(list.Last()->Previous(), list.First());
  EXPECT_THROW(list.Remove(middle), InvalidOperationException);  // already out
  LinkedList<int> other{1};
  // This node holds 1, a value that list has too, but it belongs to the other list. Removal by
  // node goes by membership and throws; removal by value goes by equality and answers with a bool.
  EXPECT_THROW(list.Remove(other.First()), InvalidOperationException);
  EXPECT_FALSE(list.Remove(7));
  EXPECT_TRUE(list.Remove(3));
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(ListExtensions, EmptyListsGiveTheDefault) {
  std::vector<int> list;
  EXPECT_EQ(ListExtensions::First(list), 0);
  EXPECT_EQ(ListExtensions::PopLast(list), 0);
  EXPECT_TRUE(list.empty());
  list = {1, 2, 3};
  EXPECT_EQ(ListExtensions::PopFirst(list), 1);
  EXPECT_EQ(ListExtensions::Last(list), 3);
  std::vector<int> copy = ListExtensions::Clone(list);
  ListExtensions::SwitchPlaces(list, 1, 1);
  ListExtensions::SwitchPlaces(list, 0, 2);
  // Switching a place with itself and naming index 2 in a list of two both leave the list as it
  // was.
  EXPECT_EQ(list, copy);
  ListExtensions::SwitchPlaces(list, 0, 1);
  EXPECT_EQ(list, (std::vector<int>{3, 2}));
  EXPECT_EQ(ArrayExtensions::First(std::array<int, 0>{}), 0);
  int arr[] = {7, 8};
  EXPECT_EQ(ArrayExtensions::Last(arr), 8);
}

}  // namespace

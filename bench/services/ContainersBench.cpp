// The fast containers against their standard counterparts, same work each.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <queue>
#include <set>
#include <unordered_map>
#include <vector>

#include "services/containers/FastDictionary.h"
#include "services/containers/FastList.h"
#include "services/containers/FastQueue.h"
#include "services/containers/FastSorter.h"
#include "services/containers/FastStack.h"

using namespace Corvane;

namespace {

// Five pairs of benchmarks put the same batch of 256 ints through a Fast container and a standard
// one: fill it, read it back into a sum, empty it. Each container is built before the timed loop
// and reused, so every pass must fill an empty one; the list pair clears first, the others drain,
// clear or erase at the end. DoNotOptimize keeps the sum, and so the reads, from being dropped. A
// reported time covers the whole batch, not one item.
constexpr int kItems = 256;

void BM_FastList_FillClearSum(benchmark::State& state) {
  FastList<int> list(kItems);
  for (auto _ : state) {
    list.FastClear();
    for (int i = 0; i < kItems; ++i) list.Add(i);
    long sum = 0;
    for (int v : list) sum += v;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FastList_FillClearSum);

void BM_StdVector_FillClearSum(benchmark::State& state) {
  std::vector<int> list;
  // Room for the whole batch, so push_back never reallocates in the timed loop; clear keeps the
  // capacity.
  list.reserve(kItems);
  for (auto _ : state) {
    list.clear();
    for (int i = 0; i < kItems; ++i) list.push_back(i);
    long sum = 0;
    for (int v : list) sum += v;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdVector_FillClearSum);

void BM_FastStack_PushPop(benchmark::State& state) {
  FastStack<int> stack(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) stack.Add(i);
    long sum = 0;
    while (stack.Count() > 0) sum += stack.Pop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FastStack_PushPop);

void BM_StdVectorStack_PushPop(benchmark::State& state) {
  std::vector<int> stack;
  stack.reserve(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) stack.push_back(i);
    long sum = 0;
    while (!stack.empty()) {
      sum += stack.back();
      stack.pop_back();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdVectorStack_PushPop);

void BM_FastQueue_AddPop(benchmark::State& state) {
  FastQueue<int> queue(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) queue.Add(i);
    long sum = 0;
    while (queue.Count() > 0) sum += queue.Pop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FastQueue_AddPop);

void BM_StdDeque_AddPop(benchmark::State& state) {
  // A deque has no reserve, so blocks taken and given back as its ends move can fall inside the
  // timing.
  std::deque<int> queue;
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) queue.push_back(i);
    long sum = 0;
    while (!queue.empty()) {
      sum += queue.front();
      queue.pop_front();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdDeque_AddPop);

// Keys in a scrambled order, taken off from both ends.
std::vector<int> Scrambled() {
  std::vector<int> keys(kItems);
  // 97 and 256 share no factor, so each key from 0 to 255 comes up exactly once: 0, 97, 194, then
  // 291 % 256 = 35. A count divisible by 97 would repeat keys.
  for (int i = 0; i < kItems; ++i) keys[i] = (i * 97) % kItems;
  return keys;
}

void BM_FastSorter_AddPopBothEnds(benchmark::State& state) {
  auto keys = Scrambled();
  FastSorter<int> sorter;
  for (auto _ : state) {
    for (int k : keys) sorter.Add(k);
    long sum = 0;
    while (sorter.Count() > 1) sum += sorter.PopMin() - sorter.PopMax();
    sorter.Clear(true);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FastSorter_AddPopBothEnds);

void BM_StdMultiset_AddPopBothEnds(benchmark::State& state) {
  auto keys = Scrambled();
  std::multiset<int> sorter;
  for (auto _ : state) {
    for (int k : keys) sorter.insert(k);
    long sum = 0;
    // Each pass takes two keys, so two must be left; with one, the second read would hit an empty
    // set. The 256 keys go in 128 passes, 0 - 255, 1 - 254 and so on, for a sum of -16384.
    while (sorter.size() > 1) {
      sum += *sorter.begin();
      sorter.erase(sorter.begin());
      sum -= *std::prev(sorter.end());
      sorter.erase(std::prev(sorter.end()));
    }
    sorter.clear();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdMultiset_AddPopBothEnds);

void BM_FastDictionary_AddFindRemove(benchmark::State& state) {
  auto dict = std::make_unique<FastDictionary<int, int>>();
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) dict->Add(i * 3, i);
    long sum = 0;
    int v = 0;
    for (int i = 0; i < kItems; ++i)
      if (dict->TryGetValue(i * 3, v)) sum += v;
    for (int i = 0; i < kItems; ++i) dict->Remove(i * 3);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FastDictionary_AddFindRemove);

void BM_StdUnorderedMap_AddFindRemove(benchmark::State& state) {
  std::unordered_map<int, int> dict;
  // This saves only the rehashing: nodes are still allocated by emplace and freed by erase inside
  // the timing.
  dict.reserve(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) dict.emplace(i * 3, i);
    long sum = 0;
    for (int i = 0; i < kItems; ++i) {
      auto it = dict.find(i * 3);
      if (it != dict.end()) sum += it->second;
    }
    // emplace leaves an existing key alone, so without this the next pass would insert nothing.
    for (int i = 0; i < kItems; ++i) dict.erase(i * 3);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdUnorderedMap_AddFindRemove);

}  // namespace

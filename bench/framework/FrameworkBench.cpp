// The framework core's hot paths against their plain equivalents: event firing
// against direct calls (and against calling the same delegates in a loop), pooled fetch and recycle against new and delete, a node
// tree update against a vector of the same virtual calls, and the heap allocations
// each steady state makes ("allocs" per iteration). The ratios are printed at the
// end, from this one run: of medians of repetitions for the event firing, and of
// the firing paired with direct calls in alternating blocks of one benchmark.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/MedianRatios.h"
#include "bench/common/PairedRatio.h"
#include "framework/CNodeBehaviour.h"
#include "framework/CObjectPool.h"
#include "framework/EventMsgPool.h"

namespace {
using namespace Corvane;

// ---- Event firing -------------------------------------------------------------

struct Sender {
  int id = 0;
};

struct Listener {
  int64_t sum = 0;
  __attribute__((noinline)) void OnMsg(Sender* s, void*) { sum += s->id; }
};

using Pool = EventMsgPool<Sender*, void*>;

void SetAllocs(benchmark::State& state, long long before) {
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(BenchAlloc::Count() - before) / static_cast<double>(state.iterations()));
}

// Every listener under id 502, the first also under 31 other ids.
void Subscribe(Pool& pool, std::vector<Listener>& listeners) {
  for (auto& l : listeners) pool.AddEvent(502, Pool::Action::Bind<&Listener::OnMsg>(&l));
  for (uint32_t other = 1; other < 32; ++other) pool.AddEvent(other, Pool::Action::Bind<&Listener::OnMsg>(&listeners[0]));
}

void BM_EventMsgPool_Fire(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(static_cast<size_t>(n));
  // On the heap, as the pools of the links and windows are.
  const auto owned = std::make_unique<Pool>();
  Pool& pool = *owned;
  Subscribe(pool, listeners);
  Sender sender{1};
  pool.FireEvent(502, &sender, nullptr);
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    pool.FireEvent(502, &sender, nullptr);
    benchmark::ClobberMemory();
  }
  SetAllocs(state, before);
}
BENCHMARK(BM_EventMsgPool_Fire)->Arg(1)->Arg(4)->Arg(16)->Apply(BenchRatios::Repeated);

void BM_DirectCalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(static_cast<size_t>(n));
  std::vector<Listener*> targets;
  for (auto& l : listeners) targets.push_back(&l);
  Sender sender{1};
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    for (Listener* l : targets) l->OnMsg(&sender, nullptr);
    benchmark::ClobberMemory();
  }
  SetAllocs(state, before);
}
BENCHMARK(BM_DirectCalls)->Arg(1)->Arg(4)->Arg(16)->Apply(BenchRatios::Repeated);

// The two side by side in alternating blocks of one benchmark (PairedRatio.h).
struct FireCycle {
  explicit FireCycle(int n) : listeners(static_cast<size_t>(n)), owned(std::make_unique<Pool>()) {
    Subscribe(*owned, listeners);
  }
  void operator()(int) {
    owned->FireEvent(502, &sender, nullptr);
    benchmark::ClobberMemory();
  }
  std::vector<Listener> listeners;
  std::unique_ptr<Pool> owned;
  Sender sender{1};
};
struct DirectCycle {
  explicit DirectCycle(int n) : listeners(static_cast<size_t>(n)) {
    for (auto& l : listeners) targets.push_back(&l);
  }
  void operator()(int) {
    for (Listener* l : targets) l->OnMsg(&sender, nullptr);
    benchmark::ClobberMemory();
  }
  std::vector<Listener> listeners;
  std::vector<Listener*> targets;
  Sender sender{1};
};
void BM_Pair_EventMsgPool_Fire(benchmark::State& state) {
  FireCycle fire(static_cast<int>(state.range(0)));
  DirectCycle direct(static_cast<int>(state.range(0)));
  BenchRatios::PairedRatio(state, fire, direct, 4096);
}
BENCHMARK(BM_Pair_EventMsgPool_Fire)->Arg(1)->Arg(4)->Arg(16);

// The same listeners called through their delegates, without the pool.
void BM_DelegateLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(static_cast<size_t>(n));
  std::vector<Pool::Action> actions;
  for (auto& l : listeners) actions.push_back(Pool::Action::Bind<&Listener::OnMsg>(&l));
  Sender sender{1};
  for (auto _ : state) {
    for (const Pool::Action& a : actions) a(&sender, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DelegateLoop)->Arg(1)->Arg(4)->Arg(16)->Apply(BenchRatios::Repeated);

// ---- Pooled objects -------------------------------------------------------------

struct Pooled {
  virtual ~Pooled() = default;
};
// Shaped like a message envelope: an 8-byte head and its own byte buffer.
struct Envelope : Pooled {
  Envelope() { bytes.reserve(1024); }
  uint32_t id = 0;
  uint32_t length = 0;
  std::vector<uint8_t> bytes;
};
// A small object that owns no memory.
struct Plain : Pooled {
  uint64_t fields[6] = {};
};

CObjectPool<Pooled>& SharedPool() {
  static CObjectPool<Pooled> pool(16);
  return pool;
}

template <class T>
void BM_CObjectPool_FetchRecycle(benchmark::State& state) {
  CObjectPool<Pooled>& pool = SharedPool();
  if (state.thread_index() == 0) pool.EnsureCapacity<T>();
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    auto obj = pool.Fetch<T>();
    benchmark::DoNotOptimize(obj.get());
    obj.reset();
  }
  if (state.threads() == 1) SetAllocs(state, before);
}
BENCHMARK_TEMPLATE(BM_CObjectPool_FetchRecycle, Envelope)->Threads(1)->Threads(3)->Threads(8)->UseRealTime();
BENCHMARK_TEMPLATE(BM_CObjectPool_FetchRecycle, Plain)->Threads(1)->Threads(3)->Threads(8)->UseRealTime();

template <class T>
void BM_NewDelete(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<Pooled> obj(new T());
    benchmark::DoNotOptimize(obj.get());
    benchmark::ClobberMemory();
    obj.reset();
  }
}
BENCHMARK_TEMPLATE(BM_NewDelete, Envelope)->Threads(1)->Threads(3)->Threads(8)->UseRealTime();
BENCHMARK_TEMPLATE(BM_NewDelete, Plain)->Threads(1)->Threads(3)->Threads(8)->UseRealTime();

// ---- Node tree --------------------------------------------------------------------

struct Leaf : CNodeBehaviour {
  float total = 0;
  void Update(float dt) override {
    total += dt;
    CNodeBehaviour::Update(dt);
  }
};

void BM_NodeTree_Update1000(benchmark::State& state) {
  std::vector<std::unique_ptr<Leaf>> leaves;
  CNodeBehaviour root;
  for (int i = 0; i < 1000; ++i) {
    leaves.push_back(std::make_unique<Leaf>());
    root.Add(leaves.back().get());
  }
  const long long before = BenchAlloc::Count();
  for (auto _ : state) {
    root.Update(0.033333335f);
    benchmark::ClobberMemory();
  }
  SetAllocs(state, before);
}
BENCHMARK(BM_NodeTree_Update1000);

void BM_VectorOfVirtualCalls1000(benchmark::State& state) {
  std::vector<std::unique_ptr<Leaf>> leaves;
  std::vector<CNodeBehaviour*> nodes;
  for (int i = 0; i < 1000; ++i) {
    leaves.push_back(std::make_unique<Leaf>());
    nodes.push_back(leaves.back().get());
  }
  for (auto _ : state) {
    for (CNodeBehaviour* n : nodes) n->Update(0.033333335f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_VectorOfVirtualCalls1000);

// ---- Ratios -----------------------------------------------------------------------

}  // namespace

int main(int argc, char** argv) {
  BenchRatios::InitializeInterleaved(&argc, argv);
  BenchRatios::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios of this run:\n");
  for (const char* n : {"1", "4", "16"}) {
    const std::string label = std::string("EventMsgPool fire / direct calls, ") + n + " listeners";
    reporter.PrintRatio(label.c_str(), std::string("BM_EventMsgPool_Fire/") + n,
               std::string("BM_DirectCalls/") + n);
  }
  for (const char* n : {"1", "4", "16"})
    reporter.PrintPaired(std::string("EventMsgPool fire / direct calls, ") + n + " listeners, paired",
                         std::string("BM_Pair_EventMsgPool_Fire/") + n);
  for (const char* n : {"1", "4", "16"}) {
    const std::string label = std::string("EventMsgPool fire / loop over its delegates, ") + n + " listeners";
    reporter.PrintRatio(label.c_str(), std::string("BM_EventMsgPool_Fire/") + n,
               std::string("BM_DelegateLoop/") + n);
  }
  // The floor of any dispatch through type-erased delegates: the same listeners
  // called through their delegates in a plain loop, against direct calls.
  for (const char* n : {"1", "4", "16"}) {
    const std::string label = std::string("loop over the delegates / direct calls, ") + n + " listeners";
    reporter.PrintRatio(label.c_str(), std::string("BM_DelegateLoop/") + n, std::string("BM_DirectCalls/") + n);
  }
  for (const char* type : {"Envelope", "Plain"}) {
    for (const char* threads : {"1", "3", "8"}) {
      const std::string label = std::string("new+delete / pool fetch+recycle, ") + type + ", " + threads + " thread(s)";
      reporter.PrintRatio(label.c_str(),
                 std::string("BM_NewDelete<") + type + ">/real_time/threads:" + threads,
                 std::string("BM_CObjectPool_FetchRecycle<") + type + ">/real_time/threads:" + threads);
    }
  }
  reporter.PrintRatio("1000-node tree update / vector of virtual calls", "BM_NodeTree_Update1000",
             "BM_VectorOfVirtualCalls1000");
  std::printf("\nHeap allocations per iteration in steady state:\n");
  for (const auto& [name, counters] : reporter.counters)
    if (const auto it = counters.find("allocs"); it != counters.end())
      std::printf("  %-58s %g\n", name.c_str(), it->second);
  benchmark::Shutdown();
  return 0;
}

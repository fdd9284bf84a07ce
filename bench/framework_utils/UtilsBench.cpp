// Text building, little-endian writes and the small containers against their
// standard counterparts. Allocation counters report heap allocations per iteration.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstring>
#include <deque>
#include <queue>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "framework/BufferUtils.h"
#include "framework/NoGcString.h"
#include "framework/PriorityQueue.h"
#include "framework/RingBuffer.h"

namespace {

// Allocations per iteration over the timed loop.
class AllocScope {
 public:
  // The baseline is read when the scope is built, so whatever a benchmark sets up before declaring
  // it stays out of the count. Keep this declaration after the containers and directly before the
  // loop.
  explicit AllocScope(benchmark::State& state) : m_State(state), m_Start(BenchAlloc::Count()) {}
  ~AllocScope() {
    // kAvgIterations makes the library divide the total by the iteration count, so growth paid
    // once fades out: 5 allocations over 1,000 iterations show as 0.005.
    m_State.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(BenchAlloc::Count() - m_Start),
                                                         benchmark::Counter::kAvgIterations);
  }

 private:
  // Held by reference because the destructor writes the counter into it; the scope must end before
  // the state does.
  benchmark::State& m_State;
  long long m_Start;
};

// One per-frame label: "Ping:" ms " Frame:" id " Speed:" float.
void BM_Label_NoGcString(benchmark::State& state) {
  GameMain::NoGcString text(64);
  int frame = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    text.Clear();
    text.Append("Ping:");
    // The braces fix the argument type, 32-bit here and 64-bit for the frame below, without
    // allowing a narrowing conversion. Frame 301 gives "Ping:1 Frame:301".
    text.Append(int32_t{frame % 300});
    text.Append(" Frame:");
    text.Append(int64_t{frame});
    text.Append(" Speed:");
    text.Append(1.25f);
    benchmark::DoNotOptimize(text.ToString().data());
    ++frame;
  }
}
BENCHMARK(BM_Label_NoGcString);

void BM_Label_StdString(benchmark::State& state) {
  // Lives outside the loop so that its capacity carries over from one iteration to the next; a
  // string built inside would pay for its growth every time.
  std::string text;
  int frame = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    text.clear();
    text += "Ping:";
    text += std::to_string(frame % 300);
    text += " Frame:";
    text += std::to_string(static_cast<int64_t>(frame));
    text += " Speed:";
    // std::to_string writes a float with six decimals, "1.250000", where fmt writes "1.25", so
    // this label is four characters longer than the fmt ones.
    text += std::to_string(1.25f);
    benchmark::DoNotOptimize(text.data());
    ++frame;
  }
}
BENCHMARK(BM_Label_StdString);

void BM_Label_FmtFormatTo(benchmark::State& state) {
  // memory_buffer starts with inline storage that a label of this length fits in, so the heap is
  // not needed.
  fmt::memory_buffer text;
  int frame = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    text.clear();
    fmt::format_to(std::back_inserter(text), "Ping:{} Frame:{} Speed:{}", frame % 300, static_cast<int64_t>(frame),
                   1.25f);
    benchmark::DoNotOptimize(text.data());
    ++frame;
  }
}
BENCHMARK(BM_Label_FmtFormatTo);

void BM_Label_FmtFormat(benchmark::State& state) {
  int frame = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    // A new string each time: even the shortest label, "Ping:0 Frame:0 Speed:1.25", has 25
    // characters, more than the usual standard libraries store inside the string object, so it
    // allocates.
    std::string text = fmt::format("Ping:{} Frame:{} Speed:{}", frame % 300, static_cast<int64_t>(frame), 1.25f);
    benchmark::DoNotOptimize(text.data());
    ++frame;
  }
}
BENCHMARK(BM_Label_FmtFormat);

// A 9-byte handshake-sized header of three values, written 1000 times per iteration.
constexpr int kWrites = 1000;

void BM_WriteLE_BufferUtils(benchmark::State& state) {
  // Sized once for all records: 9,000 bytes, with the last record at offset 8991 and its final
  // field ending at byte 8999.
  std::vector<uint8_t> buffer(9 * kWrites);
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int i = 0; i < kWrites; ++i) {
      // Fields sit at offsets 0, 1 and 5 of each record. The cast keeps the low byte of the index,
      // so 300 is written as 44.
      Corvane::BufferUtils::WriteTo(buffer, 9 * i, static_cast<uint8_t>(i));
      Corvane::BufferUtils::WriteTo(buffer, 9 * i + 1, static_cast<uint32_t>(i * 7));
      Corvane::BufferUtils::WriteTo(buffer, 9 * i + 5, static_cast<uint32_t>(i * 13));
    }
    benchmark::DoNotOptimize(buffer.data());
    // Makes the compiler assume the buffer is read here; otherwise it could drop stores that the
    // next iteration overwrites.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteLE_BufferUtils);

void BM_WriteLE_Memcpy(benchmark::State& state) {
  std::vector<uint8_t> buffer(9 * kWrites);
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int i = 0; i < kWrites; ++i) {
      const auto b = static_cast<uint8_t>(i);
      const auto x = static_cast<uint32_t>(i * 7);  // little-endian host
      const auto y = static_cast<uint32_t>(i * 13);
      // Offsets 1 and 5 are unaligned for a 32-bit value; memcpy allows that, a store through a
      // cast pointer would not.
      std::memcpy(buffer.data() + 9 * i, &b, 1);
      std::memcpy(buffer.data() + 9 * i + 1, &x, 4);
      std::memcpy(buffer.data() + 9 * i + 5, &y, 4);
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteLE_Memcpy);

// A task queue at steady state: 64 writes then 64 reads per iteration.
constexpr int kBatch = 64;

void BM_Queue_RingBuffer(benchmark::State& state) {
  // Reads drain each batch, so at most 64 values are pending, well under the 256 asked for.
  Corvane::RingBuffer<int> ring(256);
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) ring.Write(i);
    int sum = 0;
    for (int i = 0; i < kBatch; ++i) sum += ring.Read();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Queue_RingBuffer);

void BM_Queue_StdDeque(benchmark::State& state) {
  // A deque takes new blocks as its contents move along, even at constant size. With libstdc++'s
  // 512-byte blocks, 128 ints each, that is about one allocation every two iterations.
  std::queue<int, std::deque<int>> queue;
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) queue.push(i);
    int sum = 0;
    for (int i = 0; i < kBatch; ++i) {
      sum += queue.front();
      queue.pop();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Queue_StdDeque);

// 256 pseudo-random pushes, then 256 pops.
constexpr int kHeap = 256;

// The seed is fixed, so both heap benchmarks sort the same values in the same order of arrival.
std::vector<int> HeapInput() {
  std::vector<int> values(kHeap);
  uint32_t seed = 1;
  for (auto& v : values) {
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves at most 16777215, so the cast to int cannot go negative. The
    // first value is 1015568748 >> 8 = 3967065.
    v = static_cast<int>(seed >> 8);
  }
  return values;
}

void BM_Heap_PriorityQueue(benchmark::State& state) {
  const auto input = HeapInput();
  // Drained in every iteration but kept across them, so each one starts with an empty queue.
  Corvane::PriorityQueue<int> queue;
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int v : input) queue.Push(v);
    int sum = 0;
    while (!queue.Empty()) sum += queue.Pop();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Heap_PriorityQueue);

void BM_Heap_StdPriorityQueue(benchmark::State& state) {
  const auto input = HeapInput();
  // std::greater turns the default max-heap into a min-heap: top() is the smallest value.
  std::priority_queue<int, std::vector<int>, std::greater<int>> queue;
  AllocScope allocs(state);
  for (auto _ : state) {
    for (int v : input) queue.push(v);
    int sum = 0;
    while (!queue.empty()) {
      sum += queue.top();
      queue.pop();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Heap_StdPriorityQueue);

}  // namespace

BENCHMARK_MAIN();

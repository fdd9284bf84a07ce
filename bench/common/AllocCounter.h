#pragma once
// Counts heap allocations made by the whole process, so a benchmark can report how
// many allocations its steady state makes. Include in exactly one translation unit
// of a benchmark executable (it replaces the global operator new).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace BenchAlloc {
inline std::atomic<long long> g_count{0};
inline long long Count() { return g_count.load(std::memory_order_relaxed); }
}  // namespace BenchAlloc

void* operator new(std::size_t size) {
  BenchAlloc::g_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  BenchAlloc::g_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
  BenchAlloc::g_count.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

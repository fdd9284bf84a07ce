#pragma once
// A lock for critical sections of a few loads and stores: one atomic exchange when
// free, a plain release store to unlock. A waiting thread spins on a plain read
// (so it does not keep taking the cache line from the owner) and gives the core
// away after a while. Not re-entrant: nothing that may take the same lock again
// (constructors, destructors, callbacks) may run while it is held.
#include <atomic>
#include <thread>

namespace Corvane {

class SpinLock {
 public:
  void lock() noexcept {
    while (m_Held.exchange(true, std::memory_order_acquire)) {
      for (int spins = 0; m_Held.load(std::memory_order_relaxed);) {
        if (++spins < 64) CpuRelax();
        else std::this_thread::yield();
      }
    }
  }

  bool try_lock() noexcept {
    return !m_Held.load(std::memory_order_relaxed) && !m_Held.exchange(true, std::memory_order_acquire);
  }

  void unlock() noexcept { m_Held.store(false, std::memory_order_release); }

 private:
  static void CpuRelax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__arm__) || defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
  }

  std::atomic<bool> m_Held{false};
};

}  // namespace Corvane

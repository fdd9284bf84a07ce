#pragma once
// A re-entrant lock for short critical sections: one atomic exchange when free,
// spinning (then yielding) while another thread holds it. The owning thread may
// lock it again, for example when a constructor run under the lock uses the same
// pool.
#include <atomic>
#include <thread>

namespace Corvane {

class RecursiveSpinLock {
 public:
  void lock() {
    const std::thread::id me = std::this_thread::get_id();
    if (m_Owner.load(std::memory_order_relaxed) == me) {
      ++m_Depth;
      return;
    }
    for (int spins = 0;; ++spins) {
      std::thread::id none;
      if (m_Owner.compare_exchange_weak(none, me, std::memory_order_acquire, std::memory_order_relaxed))
        break;
      // Wait on a plain read until the lock looks free, so waiting threads do not keep
      // taking the cache line from the owner; give the core away after a while.
      while (m_Owner.load(std::memory_order_relaxed) != std::thread::id()) {
        if (++spins < 64) CpuRelax();
        else std::this_thread::yield();
      }
    }
    m_Depth = 1;
  }

  void unlock() {
    if (--m_Depth == 0) m_Owner.store(std::thread::id(), std::memory_order_release);
  }

 private:
  static void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__arm__) || defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
  }

  std::atomic<std::thread::id> m_Owner{};
  int m_Depth = 0;  // touched only by the owner
};

}  // namespace Corvane

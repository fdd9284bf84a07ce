#pragma once
// The phone's vibrator of one engine: headless it counts how often it was asked
// to vibrate. The Vibration façade reaches the current engine's.
#include <atomic>

namespace Host {

class Vibrator {
 public:
  void Vibrate() { m_Count.fetch_add(1, std::memory_order_relaxed); }
  int Count() const { return m_Count.load(std::memory_order_relaxed); }
  void Reset() { m_Count.store(0, std::memory_order_relaxed); }

 private:
  std::atomic<int> m_Count{0};
};

}  // namespace Host

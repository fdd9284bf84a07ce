#pragma once
// The phone's vibrator: headless it counts how often it was asked to vibrate.
#include <atomic>

namespace Host {

class Vibration {
 public:
  static void Vibrate() { s_Count.fetch_add(1, std::memory_order_relaxed); }
  static int Count() { return s_Count.load(std::memory_order_relaxed); }
  static void Reset() { s_Count.store(0, std::memory_order_relaxed); }

 private:
  static inline std::atomic<int> s_Count{0};
};

}  // namespace Host

#pragma once
// Hand-off between threads: producers append under the lock; the one consumer swaps
// the two queues and then pops without the lock.
#include <deque>
#include <mutex>
#include <utility>

#include "framework/Utility.h"

namespace Corvane {

template <class T>
class SwitchQueue {
 public:
  SwitchQueue() = default;
  // The capacity is only a hint: the queues grow without bound.
  explicit SwitchQueue(std::size_t) {}

  void Push(T item) {
    std::lock_guard lock(m_Lock);
    mProduceQueue.push_back(std::move(item));
  }

  // Swaps only when the consumer has drained its own queue, so items left there (a
  // handler raised mid-drain) keep their place ahead of newer ones.
  void Switch() {
    std::lock_guard lock(m_Lock);
    if (mConsumeQueue.empty()) Utility::Swap(mConsumeQueue, mProduceQueue);
  }

  bool Empty() const { return mConsumeQueue.empty(); }

  T Pop() {
    T item = std::move(mConsumeQueue.front());
    mConsumeQueue.pop_front();
    return item;
  }

  void Clear() {
    std::lock_guard lock(m_Lock);
    mConsumeQueue.clear();
    mProduceQueue.clear();
  }

 private:
  std::deque<T> mConsumeQueue;
  std::deque<T> mProduceQueue;
  std::mutex m_Lock;
};

}  // namespace Corvane

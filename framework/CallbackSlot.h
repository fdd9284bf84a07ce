#pragma once
// A callback that its owner may replace while a worker keeps calling it. The
// worker takes the current one under a small lock and calls it outside the lock,
// so a replacement never waits for a running call and the callback being called
// lives until that call returns. A mutex rather than atomic<shared_ptr>:
// ThreadSanitizer reports false races inside libstdc++'s atomic<shared_ptr>.
#include <functional>
#include <memory>
#include <mutex>

namespace Corvane {

template <class Signature>
class CallbackSlot {
 public:
  using Callback = std::function<Signature>;

  CallbackSlot() = default;
  CallbackSlot(const CallbackSlot&) = delete;
  CallbackSlot& operator=(const CallbackSlot&) = delete;

  // A copy of the current callback (empty when none is set).
  Callback Get() const { return *Current(); }
  void Set(Callback callback) {
    auto next = std::make_shared<const Callback>(std::move(callback));
    std::lock_guard guard(m_Lock);
    m_Callback = std::move(next);
  }
  // The current callback, never null; it may be empty.
  std::shared_ptr<const Callback> Current() const {
    std::lock_guard guard(m_Lock);
    return m_Callback;
  }

 private:
  mutable std::mutex m_Lock;
  std::shared_ptr<const Callback> m_Callback = std::make_shared<const Callback>();
};

}  // namespace Corvane

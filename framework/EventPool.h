#pragma once
// Dispatches typed event arguments to the handlers of their id, either at once
// (FireNow) or later from a queue that any thread may fill and the owner drains in
// its per-frame Update. Handler storage and FireNow belong to the owner's thread.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/BaseEventArgs.h"
#include "framework/CorvaneException.h"
#include "framework/Delegate.h"
#include "framework/EventPoolMode.h"

namespace Corvane {

template <class T>
class EventPool {
  static_assert(std::is_base_of_v<BaseEventArgs, T>, "event arguments derive from BaseEventArgs");

 public:
  // Called with the sender and the arguments; equal handlers call the same function
  // on the same target.
  using Handler = Delegate<void(void* sender, T& e)>;

  // One pending firing; it shares the arguments until they are handled.
  class Event {
   public:
    Event(void* sender, std::shared_ptr<T> e) : m_Sender(sender), m_EventArgs(std::move(e)) {}
    void* Sender() const { return m_Sender; }
    const std::shared_ptr<T>& EventArgs() const { return m_EventArgs; }

   private:
    void* m_Sender;
    std::shared_ptr<T> m_EventArgs;
  };

  explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;

  int32_t Count() const {
    std::lock_guard lock(m_Lock);
    return static_cast<int32_t>(m_Events.size());
  }

  bool Check(int32_t id, const Handler& handler) const {
    if (!handler) throw CorvaneException("Event handler is invalid.");
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end()) return false;
    for (const Handler& part : it->second) {
      if (part == handler) return true;
    }
    return false;
  }

  void Subscribe(int32_t id, const Handler& handler) {
    if (!handler) throw CorvaneException("Event handler is invalid.");
    auto& parts = m_EventHandlers[id];
    if (parts.empty()) {
      parts.push_back(handler);
      return;
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler)) {
      throw CorvaneException("Event '" + std::to_string(id) + "' not allow multi handler.");
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) && Check(id, handler)) {
      throw CorvaneException("Event '" + std::to_string(id) + "' not allow duplicate handler.");
    }
    parts.push_back(handler);
  }

  // Removes the last occurrence of the handler; the id's entry stays, maybe empty.
  void Unsubscribe(int32_t id, const Handler& handler) {
    if (!handler) throw CorvaneException("Event handler is invalid.");
    auto it = m_EventHandlers.find(id);
    if (it == m_EventHandlers.end()) return;
    auto& parts = it->second;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      if (*part == handler) {
        parts.erase(std::next(part).base());
        return;
      }
    }
  }

  // Queues the event; any thread.
  void Fire(void* sender, std::shared_ptr<T> e) {
    if (!e) throw CorvaneException("Event is invalid.");
    std::lock_guard lock(m_Lock);
    m_Events.emplace_back(sender, std::move(e));
  }

  // Handles the event at once on the calling thread.
  void FireNow(void* sender, T& e) { HandleEvent(sender, e); }

  // Handles every queued event, including those queued by handlers meanwhile. An
  // error leaves at once; the event that raised it is lost, the rest stay queued.
  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    for (;;) {
      std::unique_ptr<Event> next;
      {
        std::lock_guard lock(m_Lock);
        if (m_Events.empty()) return;
        next = std::make_unique<Event>(std::move(m_Events.front()));
        m_Events.pop_front();
      }
      HandleEvent(next->Sender(), *next->EventArgs());
    }
  }

  void Clear() {
    std::lock_guard lock(m_Lock);
    m_Events.clear();
  }

  void Shutdown() {
    Clear();
    m_EventHandlers.clear();
  }

 private:
  void HandleEvent(void* sender, T& e) {
    const int32_t id = e.Id();
    auto it = m_EventHandlers.find(id);
    if (it != m_EventHandlers.end() && !it->second.empty()) {
      // The handlers as they were when handling began: changes made by a handler
      // apply from the next event on.
      const std::vector<Handler> parts = it->second;
      for (const Handler& part : parts) part(sender, e);
      return;
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowNoHandler)) {
      throw CorvaneException("Event '" + std::to_string(id) + "' not allow no handler.");
    }
  }

  std::map<int32_t, std::vector<Handler>> m_EventHandlers;
  mutable std::mutex m_Lock;  // guards m_Events
  std::deque<Event> m_Events;
  EventPoolMode m_EventPoolMode;
};

}  // namespace Corvane

#pragma once
// The listeners of one id of an EventMsgPool, fired in registration order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Delegate.h"
#include "framework/InvalidOperationException.h"

namespace Corvane {

template <class T0, class T1>
using EventAction = Delegate<void(T0, T1)>;

template <class T0, class T1>
class EventBase {
 public:
  using Action = EventAction<T0, T1>;

  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual ~EventBase() = default;

  uint32_t EventId() const noexcept { return m_evtid; }
  void EventId(uint32_t id) noexcept { m_evtid = id; }

  const std::vector<Action>& EventActions() const noexcept { return m_ls_evtacts; }

  // Appends the listener unless an equal one is already there, so it runs at most
  // once per firing and keeps the place of its first registration.
  virtual void AddListener(const Action& call) {
    if (!call) return;
    for (const Action& a : m_ls_evtacts)
      if (a == call) return;
    m_ls_evtacts.push_back(call);
    m_AnyState = m_AnyState || call.HoldsState();
    ++m_version;
  }

  virtual void RemoveListener(const Action& call) {
    for (auto it = m_ls_evtacts.begin(); it != m_ls_evtacts.end(); ++it) {
      if (*it == call) {
        m_ls_evtacts.erase(it);
        m_AnyState = std::any_of(m_ls_evtacts.begin(), m_ls_evtacts.end(),
                                 [](const Action& a) { return a.HoldsState(); });
        ++m_version;
        return;
      }
    }
  }

  // Walks the live list. A listener that adds or removes a listener of this id ends
  // the firing with InvalidOperationException once it has returned; the change
  // itself stays.
  virtual void Invoke(T0 psender, T1 param) {
    const uint64_t version = m_version;
    // Every change bumps the version, so while it holds, the list's storage and
    // length are those read here; it is checked after each listener returns.
    const Action* it = m_ls_evtacts.data();
    const Action* const end = it + m_ls_evtacts.size();
    if (!m_AnyState) [[likely]] {
      // Bound functions only: they read their target before the call and nothing
      // after it.
      for (; it != end; ++it) {
        (*it)(psender, param);
        if (m_version != version) [[unlikely]] ThrowModified();
      }
      return;
    }
    for (; it != end; ++it) {
      if (it->HoldsState()) {
        CallCopy(*it, psender, param);
      } else {
        // Bound functions read their target before the call and nothing after it.
        (*it)(psender, param);
      }
      if (m_version != version) [[unlikely]] ThrowModified();
    }
  }

 private:
  // Out of line, so that the loop over bound functions stays small.
  [[gnu::noinline]] static void CallCopy(const Action& act, T0 psender, T1 param) {
    // A copy, because the listener may remove itself (and its state) while it runs.
    const Action copy = act;
    copy(psender, param);
  }
  [[noreturn, gnu::noinline]] static void ThrowModified() {
    throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
  }

  uint32_t m_evtid = 0;
  std::vector<Action> m_ls_evtacts;
  uint64_t m_version = 0;  // bumped by every change of the list
  bool m_AnyState = false;  // some listener holds state of its own (a callable's copy)
};

}  // namespace Corvane

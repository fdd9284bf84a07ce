#pragma once
// The listeners of one id of an EventMsgPool, fired in registration order.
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
    ++m_version;  // first: a firing under way must not go on over storage that moves
    if (m_Calls.size() == m_Calls.capacity()) m_Calls.reserve(2 * m_Calls.size() + 1);
    m_ls_evtacts.push_back(call);
    RebuildCalls();
  }

  virtual void RemoveListener(const Action& call) {
    for (auto it = m_ls_evtacts.begin(); it != m_ls_evtacts.end(); ++it) {
      if (*it == call) {
        m_ls_evtacts.erase(it);
        ++m_version;
        RebuildCalls();
        return;
      }
    }
  }

  // Walks the live list. A listener that adds or removes a listener of this id ends
  // the firing with InvalidOperationException once it has returned; the change
  // itself stays.
  virtual void Invoke(T0 psender, T1 param) {
    const uint64_t version = m_version;
    // Every change bumps the version, so while it holds, the calls' storage and
    // length are those read here; it is checked after each listener returns. A call
    // reads its entry before it runs and nothing of it after.
    const Call* it = m_Calls.data();
    const Call* const end = it + m_Calls.size();
    for (; it != end; ++it) {
      it->fn(it->arg, psender, param);
      if (m_version != version) [[unlikely]] ThrowModified();
    }
  }

 private:
  using Call = typename Action::PlainCall;

  // Rewrites the calls from the listeners after a change; m_Calls already has room
  // for them all.
  void RebuildCalls() noexcept {
    m_Calls.clear();
    for (const Action& a : m_ls_evtacts)
      m_Calls.push_back(a.HoldsState() ? Call{&CallCopy, const_cast<Action*>(&a)} : a.Plain());
  }

  // A listener with state of its own is called through a copy, because it may
  // remove itself (and its state) while it runs.
  static void CallCopy(void* act, T0 psender, T1 param) {
    const Action copy = *static_cast<const Action*>(act);
    copy(psender, param);
  }
  [[noreturn, gnu::noinline]] static void ThrowModified() {
    throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
  }

  uint32_t m_evtid = 0;
  std::vector<Action> m_ls_evtacts;
  std::vector<Call> m_Calls;  // how each of m_ls_evtacts is called, in the same order
  uint64_t m_version = 0;     // bumped by every change of the list
};

}  // namespace Corvane

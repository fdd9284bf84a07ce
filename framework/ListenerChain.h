#pragma once
// An ordered list of listeners that is replaced as a whole on every change, so a
// firing walks the list it read at its start: listeners added or removed meanwhile
// (by a listener or by another thread) take part from the next firing on.
// Adding appends even a listener already present; removing takes out its last
// occurrence; empty listeners are ignored.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/Delegate.h"

namespace Corvane {

template <class... A>
class ListenerChain {
 public:
  using Listener = Delegate<void(A...)>;
  using List = std::vector<Listener>;

  ListenerChain() = default;
  ListenerChain(const ListenerChain&) = delete;
  ListenerChain& operator=(const ListenerChain&) = delete;

  void Add(const Listener& listener) {
    if (!listener) return;
    std::lock_guard guard(m_Lock);
    auto next = m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>();
    next->push_back(listener);
    m_List = std::move(next);
  }

  void Remove(const Listener& listener) {
    if (!listener) return;
    std::lock_guard guard(m_Lock);
    if (!m_List) return;
    auto it = std::find(m_List->rbegin(), m_List->rend(), listener);
    if (it == m_List->rend()) return;
    auto next = std::make_shared<List>(*m_List);
    next->erase(next->begin() + (std::distance(it, m_List->rend()) - 1));
    m_List = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
  }

  void Clear() {
    std::lock_guard guard(m_Lock);
    m_List = nullptr;
  }

  std::size_t Count() const {
    auto list = Snapshot();
    return list ? list->size() : 0;
  }
  bool Empty() const { return Count() == 0; }

  // Calls every listener of the current list in order; an error from a listener
  // ends the firing and propagates.
  template <class... Args>
  void Invoke(Args&&... args) const {
    auto list = Snapshot();
    if (!list) return;
    for (const Listener& listener : *list) listener(args...);
  }

  std::shared_ptr<const List> Snapshot() const {
    // Copying the pointer under the lock neither allocates nor tears a list that
    // another thread is replacing.
    std::lock_guard guard(m_Lock);
    return m_List;
  }

 private:
  mutable std::mutex m_Lock;
  std::shared_ptr<const List> m_List;
};

}  // namespace Corvane

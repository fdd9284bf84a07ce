#pragma once
// The member list shared by CBehaviourSet and IBehaviourSet: ordered by priority at
// insertion, members held by reference (the list does not own them).
//
// Forward passes are guarded: adding or removing a member during the pass raises
// InvalidOperationException at the next step. Backward passes follow the links
// from the last member to its predecessors; a member removed while it is being
// called ends the backward pass there (a removed entry has no predecessor), and
// Clear during a backward pass ends it too.
#include <cstdint>
#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/IBehaviour.h"
#include "framework/InvalidOperationException.h"
#include "framework/SortedInsert.h"

namespace Corvane {

template <class M>
class BehaviourList {
 public:
  using Members = std::list<M*>;

  void Add(M* member) {
    SortedInsert(m_List, member, [](M* m) { return m->Priority(); });
    ++m_Version;
  }

  void Remove(const M* member) {
    for (auto it = m_List.begin(); it != m_List.end(); ++it) {
      if (*it == member) {
        for (Cursor* c = m_Cursors; c; c = c->outer)
          if (c->current == it) c->ended = true;
        m_List.erase(it);
        ++m_Version;
        return;
      }
    }
  }

  void Clear() {
    for (Cursor* c = m_Cursors; c; c = c->outer) c->ended = true;
    m_List.clear();
    ++m_Version;
  }

  M* Find(std::type_index type) const {
    for (M* m : m_List) {
      const M& ref = *m;
      if (std::type_index(typeid(ref)) == type) return m;
    }
    return nullptr;
  }

  using Phase = bool (IBehaviour::*)();

  // Runs a phase first to last; returns true whatever the members answer.
  bool Forward(Phase phase) {
    ForwardEach([phase](M& m) { (m.*phase)(); });
    return true;
  }
  // Runs a phase last to first; returns true whatever the members answer.
  bool Backward(Phase phase) {
    BackwardEach([phase](M& m) { (m.*phase)(); });
    return true;
  }
  void Update(float elapseSeconds, float realElapseSeconds) {
    ForwardEach([=](M& m) { m.Update(elapseSeconds, realElapseSeconds); });
  }

  const Members& List() const noexcept { return m_List; }

  // Members made by the set itself (CreateCBehaviour) live as long as the set.
  template <class T>
  T* Keep(std::unique_ptr<T> made) {
    T* raw = made.get();
    m_Created.push_back(std::unique_ptr<IBehaviour>(made.release()));
    return raw;
  }

 private:
  template <class Fn>
  void ForwardEach(Fn&& act) {
    const uint64_t version = m_Version;
    for (auto it = m_List.begin();;) {
      if (m_Version != version)
        throw InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
      if (it == m_List.end()) return;
      M* m = *it++;
      act(*m);
    }
  }

  template <class Fn>
  void BackwardEach(Fn&& act) {
    if (m_List.empty()) return;
    Cursor cursor{std::prev(m_List.end()), false, m_Cursors};
    m_Cursors = &cursor;
    struct Pop {
      BehaviourList& list;
      ~Pop() { list.m_Cursors = list.m_Cursors->outer; }
    } pop{*this};
    for (;;) {
      act(**cursor.current);
      if (cursor.ended || cursor.current == m_List.begin()) return;
      --cursor.current;
    }
  }

  struct Cursor {
    typename Members::iterator current;
    bool ended;
    Cursor* outer;
  };

  Members m_List;
  uint64_t m_Version = 0;
  Cursor* m_Cursors = nullptr;  // backward passes in progress, innermost first
  std::vector<std::unique_ptr<IBehaviour>> m_Created;
};

}  // namespace Corvane

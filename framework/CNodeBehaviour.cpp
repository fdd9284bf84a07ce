#include "framework/CNodeBehaviour.h"

namespace Corvane {

// The scope registers a cursor that lives on the walking function's stack and
// unregisters it on every exit; GCC cannot see the second half.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif

class CNodeBehaviour::WalkScope {
 public:
  explicit WalkScope(CNodeBehaviour& owner, CNodeBehaviour* first)
      : m_Owner(owner), m_Walk{first, owner.m_Walks} {
    owner.m_Walks = &m_Walk;
  }
  ~WalkScope() { m_Owner.m_Walks = m_Walk.outer; }
  Walk& Get() { return m_Walk; }

 private:
  CNodeBehaviour& m_Owner;
  Walk m_Walk;
};

template <class Fn>
void CNodeBehaviour::WalkForward(Fn&& act) {
  if (!m_First) return;  // leaves: nothing to walk, no cursor to register
  WalkScope scope(*this, m_First);
  Walk& w = scope.Get();
  while (w.current) {
    CNodeBehaviour* node = w.current;
    act(*node);
    // Unlink clears the cursor when it takes the current node out of this list.
    if (w.current) w.current = node->m_Next;
  }
}

template <class Fn>
void CNodeBehaviour::WalkBackward(Fn&& act) {
  if (!m_Last) return;
  WalkScope scope(*this, m_Last);
  Walk& w = scope.Get();
  while (w.current) {
    CNodeBehaviour* node = w.current;
    act(*node);
    if (w.current) w.current = node->m_Prev;
  }
}

CNodeBehaviour::~CNodeBehaviour() {
  if (m_ListOwner) m_ListOwner->Unlink(this);
  for (CNodeBehaviour* c = m_First; c;) {
    CNodeBehaviour* next = c->m_Next;
    if (c->m_Parent == this) c->m_Parent = nullptr;
    c->m_ListOwner = c->m_Prev = c->m_Next = nullptr;
    c = next;
  }
}

bool CNodeBehaviour::Init() {
  WalkForward([](CNodeBehaviour& c) { c.Init(); });
  return true;
}

bool CNodeBehaviour::Shut() {
  WalkBackward([](CNodeBehaviour& c) { c.Shut(); });
  return true;
}

void CNodeBehaviour::Update(float elapsedTime) {
  WalkForward([elapsedTime](CNodeBehaviour& c) { c.Update(elapsedTime); });
}

void CNodeBehaviour::Add(CNodeBehaviour* node) {
  if (!node || node->Parent()) return;
  node->m_Parent = this;
  // Sorted insertion: in front of the first child of strictly lower priority.
  const int32_t p = node->Priority();
  CNodeBehaviour* before = m_First;
  while (before && !(before->Priority() < p)) before = before->m_Next;
  node->m_ListOwner = this;
  node->m_Next = before;
  node->m_Prev = before ? before->m_Prev : m_Last;
  (node->m_Prev ? node->m_Prev->m_Next : m_First) = node;
  (before ? before->m_Prev : m_Last) = node;
  ++m_Count;
}

void CNodeBehaviour::Unlink(CNodeBehaviour* child) {
  for (Walk* w = m_Walks; w; w = w->outer)
    if (w->current == child) w->current = nullptr;
  (child->m_Prev ? child->m_Prev->m_Next : m_First) = child->m_Next;
  (child->m_Next ? child->m_Next->m_Prev : m_Last) = child->m_Prev;
  child->m_Prev = child->m_Next = child->m_ListOwner = nullptr;
  --m_Count;
}

void CNodeBehaviour::Remove(CNodeBehaviour* node) {
  if (!node || node->m_ListOwner != this) return;
  Unlink(node);
  node->m_Parent = nullptr;
}

void CNodeBehaviour::RemoveAll() {
  for (CNodeBehaviour* c = m_First; c; c = c->m_Next) c->m_Parent = nullptr;
  while (m_First) Unlink(m_First);
}

void CNodeBehaviour::RemoveSelf() {
  if (m_Parent) m_Parent->Remove(this);
}

void CNodeBehaviour::Clear() {
  m_Parent = nullptr;
  WalkBackward([](CNodeBehaviour& c) { c.Clear(); });
  while (m_First) Unlink(m_First);
}

}  // namespace Corvane

#pragma once
#include "framework/CNodeBehaviour.h"

namespace Corvane {

// The root of a tree, through which the nodes below reach their owner (a world, a
// player, a procedure). The owner is held by reference.
template <class T>
class RootBehaviour : public CNodeBehaviour {
 public:
  explicit RootBehaviour(T* owner) : m_Owner(owner) {}
  T* Owner() const noexcept { return m_Owner; }

 private:
  T* m_Owner;
};

}  // namespace Corvane

#pragma once
// The world a node belongs to: the Owner of the root of its tree, when that is a
// world of kind T. None for a node outside a world's tree, or in another kind's.
#include "framework/CNodeBehaviour.h"
#include "framework/RootBehaviour.h"
#include "lockstep/WorldBase.h"

namespace Corvane {

template <class T = WorldBase>
T* WorldOf(const CNodeBehaviour& node) {
  const CNodeBehaviour* top = &node;
  while (top->Parent() != nullptr) top = top->Parent();
  const auto* root = dynamic_cast<const RootBehaviour<WorldBase>*>(top);
  return root != nullptr ? dynamic_cast<T*>(root->Owner()) : nullptr;
}

}  // namespace Corvane

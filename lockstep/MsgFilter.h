#pragma once
// Ordered filters over game commands: a set answers true at the first filter that
// does, asking no further.
#include <memory>
#include <vector>

#include "lockstep/GameCommand.h"

namespace Corvane {

template <class S, class D, class R>
class MsgFilter {
 public:
  virtual ~MsgFilter() = default;
  virtual bool CheckFilter(S sender, D data, R receiver) = 0;
};

template <class S, class D, class R>
class MsgFilterSet {
 public:
  bool CheckAllFilter(S sender, D data, R receiver) {
    for (auto* filter : m_List_MsgFilter)
      if (filter->CheckFilter(sender, data, receiver)) return true;
    return false;
  }
  void Clear() { m_List_MsgFilter.clear(); }
  // The set does not own its filters.
  std::vector<MsgFilter<S, D, R>*>& List_MsgFilter() { return m_List_MsgFilter; }

 private:
  std::vector<MsgFilter<S, D, R>*> m_List_MsgFilter;
};

using MFS_LockStep = MsgFilterSet<void*, const GameCommand*, void*>;

class MF_LockStep : public MsgFilter<void*, const GameCommand*, void*> {
 public:
  bool CheckFilter(void*, const GameCommand*, void*) override { return false; }
};

class MF_Sound : public MF_LockStep {
 public:
  bool CheckFilter(void*, const GameCommand*, void*) override { return false; }
};

}  // namespace Corvane

#pragma once
// Child tasks run one after another, each to its end; the sequence completes after
// the last. Its progress reads i / n while child i runs, and 1 at completion.
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/async/UTask.h"

namespace GameMain::Async {

class UTaskSequence : public UTask {
 public:
  using Tasks = std::vector<std::shared_ptr<UTask>>;

  const Tasks& Ls_Tasks() const { return m_Ls_Tasks; }
  // Replaces the children and sets the progress back to 0.
  void SetList(std::initializer_list<std::shared_ptr<UTask>> tasks);

  Host::Routine TaskDo() override;

 private:
  Tasks m_Ls_Tasks;
};

}  // namespace GameMain::Async

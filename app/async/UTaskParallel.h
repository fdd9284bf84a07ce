#pragma once
// Child tasks run side by side, each as a routine of its own on the work scheduler;
// the parallel task completes once every child has reached its completion step.
// Its progress is the mean of the children's.
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/async/UTask.h"

namespace GameMain::Async {

class UTaskParallel : public UTask {
 public:
  using Tasks = std::vector<std::shared_ptr<UTask>>;

  Tasks& Ls_Tasks() { return m_Ls_Tasks; }
  const Tasks& Ls_Tasks() const { return m_Ls_Tasks; }
  void Ls_Tasks(Tasks tasks) { m_Ls_Tasks = std::move(tasks); }
  // Replaces the children and sets the progress back to 0.
  void SetList(std::initializer_list<std::shared_ptr<UTask>> tasks);

  // Without children the task completes at once (there is nothing to wait for).
  Host::Routine TaskDo() override;

 private:
  Tasks m_Ls_Tasks;
};

}  // namespace GameMain::Async

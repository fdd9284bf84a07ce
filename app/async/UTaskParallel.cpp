/*
 * Starts the children on the scheduler, then polls their progress at each frame end until the mean
 * reaches 1.
 */
#include "app/async/UTaskParallel.h"

#include "app/async/WorkScheduler.h"

namespace GameMain::Async {

void UTaskParallel::SetList(std::initializer_list<std::shared_ptr<UTask>> tasks) {
  m_Ls_Tasks.assign(tasks.begin(), tasks.end());
  m_Progress = 0.0f;
}

Host::Routine UTaskParallel::TaskDo() {
  const Tasks children = m_Ls_Tasks;  // children added meanwhile are not waited for
  const auto count = static_cast<float>(children.size());
  WorkScheduler& scheduler = *WorkScheduler::Instance();
  for (const auto& child : children) scheduler.StartRoutine(child->TaskDo());
  while (true) {
    float sum = 0.0f;
    for (const auto& child : children) sum += child->Progress();
    m_Progress = children.empty() ? 1.0f : sum / count;
    // With four children, two at 1 and two at 0 give 0.5. A child reaches 1 before its callback
    // runs, so this loop may end first.
    if (m_Progress >= 1.0f) break;
    co_await Host::EndOfFrame{};
  }
  co_await UTask::TaskDo();
}

}  // namespace GameMain::Async

/*
 * Awaits each child's routine inside its own, in list order, then runs the base completion step.
 */
#include "app/async/UTaskSequence.h"

namespace GameMain::Async {

void UTaskSequence::SetList(std::initializer_list<std::shared_ptr<UTask>> tasks) {
  m_Ls_Tasks.assign(tasks.begin(), tasks.end());
  m_Progress = 0.0f;
}

Host::Routine UTaskSequence::TaskDo() {
  for (size_t i = 0; i < m_Ls_Tasks.size(); ++i) {
    // With four children, the third (i = 2) runs at 0.5.
    m_Progress = static_cast<float>(i) / static_cast<float>(m_Ls_Tasks.size());
    std::shared_ptr<UTask> child = m_Ls_Tasks[i];  // kept while it runs
    co_await child->TaskDo();
  }
  co_await UTask::TaskDo();
}

}  // namespace GameMain::Async

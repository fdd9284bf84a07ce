/*
 * Finishes a task over two frame ends, with the callback between them.
 */
#include "app/async/UTask.h"

namespace GameMain::Async {

Host::Routine UTask::TaskDo() {
  m_Progress = 1.0f;
  co_await Host::EndOfFrame{};
  if (m_Act_Finish) m_Act_Finish(*this);
  co_await Host::EndOfFrame{};
}

}  // namespace GameMain::Async

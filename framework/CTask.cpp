#include "framework/CTask.h"

#include <chrono>

namespace Corvane {

bool CTask::Init(int32_t ThreadInternal, Callback task_update, const MonotonicClock& clock) {
  m_Running = true;
  m_Task_Update.Set(std::move(task_update));
  m_TaskInternal = ThreadInternal;
  m_Task.emplace_back([this, c = &clock] { Run(c); });
  return false;
}

void CTask::Run(const MonotonicClock* clock) {
  m_Failure.Catch("Task Run Exception", [&] {
    auto previous = clock->Now();
    while (m_Running.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(m_TaskInternal.load()));
      const auto now = clock->Now();
      const auto task_update = m_Task_Update.Current();
      if (*task_update) (*task_update)(std::chrono::duration<float>(now - previous).count());
      previous = now;
    }
  }, [] {});
}

void CTask::Dispose() {
  m_Running = false;
  for (std::thread& t : m_Task) {
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
  }
  std::erase_if(m_Task, [](const std::thread& t) { return !t.joinable(); });
}

std::optional<std::thread::id> CTask::Task() const {
  if (m_Task.empty()) return std::nullopt;
  return m_Task.back().get_id();
}


}  // namespace Corvane

#pragma once
// A unit of start-up or login work that runs over several frames: a progress value
// and a completion callback. Subclasses override TaskDo with their own steps and end
// it by running the base routine (co_await UTask::TaskDo()), which sets the progress
// to 1 and calls the callback at the end of that frame. The task must outlive its
// routine. Main thread only.
#include <functional>

#include "platform/host/engine/Routine.h"

namespace GameMain::Async {

class UTask {
 public:
  using FinishAction = std::function<void(UTask&)>;

  UTask() = default;
  UTask(const UTask&) = delete;
  UTask& operator=(const UTask&) = delete;
  virtual ~UTask() = default;

  virtual float Progress() const { return m_Progress; }
  // The completion step: progress 1, the end of the frame, the callback, the end of
  // the frame.
  virtual Host::Routine TaskDo();

  const FinishAction& Act_Finish() const { return m_Act_Finish; }
  void Act_Finish(FinishAction act) { m_Act_Finish = std::move(act); }

 protected:
  float m_Progress = 0.0f;
  FinishAction m_Act_Finish;
};

}  // namespace GameMain::Async

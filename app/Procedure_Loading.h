#pragma once
// Shows the loading window over a task sequence and calls a completion action when
// the sequence ends. Its creator runs the sequence's TaskDo on the work scheduler.
#include <memory>

#include "app/ProcedureBase.h"
#include "app/ShellSeams.h"
#include "app/async/UTaskSequence.h"
#include <functional>

namespace GameMain {

class Procedure_Loading : public ProcedureBase {
 public:
  static constexpr const char* LoadingWindow = "Login/Loading_Window";
  static constexpr int PopUp = 400;

  Procedure_Loading(std::shared_ptr<Async::UTaskSequence> sequence, std::function<void()> action)
      : m_UTaskSequence(std::move(sequence)), m_GFAct(std::move(action)) {}

  void OnEnter(ProcedureOwner* fsm) override;
  void OnLeave(ProcedureOwner* fsm, bool isShutdown) override { ProcedureBase::OnLeave(fsm, isShutdown); }
  void OnDestroy(ProcedureOwner* fsm) override;

  Async::UTaskSequence& UTaskSequence() const { return *m_UTaskSequence; }
  ILoading_Window* Loading_Window() const { return m_Loading_Window; }

 private:
  std::shared_ptr<Async::UTaskSequence> m_UTaskSequence;
  std::function<void()> m_GFAct;
  ILoading_Window* m_Loading_Window = nullptr;
};

}  // namespace GameMain

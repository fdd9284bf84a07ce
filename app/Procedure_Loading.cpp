/*
 * Opens the loading window through the shell seams, ties the completion action to the task
 * sequence, and closes the window on destruction.
 */
#include "app/Procedure_Loading.h"

namespace GameMain {

void Procedure_Loading::OnEnter(ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  if (ShellSeams::Current().createLoadingWindow) m_Loading_Window = ShellSeams::Current().createLoadingWindow();
  // The action is captured by copy, so the callback does not reach back into this procedure.
  m_UTaskSequence->Act_Finish([act = m_GFAct](Async::UTask&) {
    if (act) act();
  });
}

void Procedure_Loading::OnDestroy(ProcedureOwner* fsm) {
  if (m_Loading_Window && ShellSeams::Current().destroyLoadingWindow)
    ShellSeams::Current().destroyLoadingWindow(m_Loading_Window);
  m_Loading_Window = nullptr;
  ProcedureBase::OnDestroy(fsm);
}

}  // namespace GameMain

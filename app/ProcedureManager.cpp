/*
 * Creates the procedure machine on first use and forwards updates and shutdown to it.
 */
#include "app/ProcedureManager.h"

namespace GameMain {

ProcedureManager::Machine& ProcedureManager::Fsm() {
  if (!m_Fsm) m_Fsm = std::make_unique<Machine>(Corvane::ClassOf<ProcedureManager>().FullName(), this);
  return *m_Fsm;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (m_Fsm) m_Fsm->Update(elapseSeconds, realElapseSeconds);
}

bool ProcedureManager::Shutdown() {
  // Tests the pointer, because Fsm() would create a machine here.
  if (m_Fsm && !m_Fsm->IsDestroyed()) m_Fsm->Shutdown();
  return true;
}

}  // namespace GameMain

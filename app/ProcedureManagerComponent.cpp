/*
 * Caches the procedure manager's pointer; the first call may create the module in the registry.
 */
#include "app/ProcedureManagerComponent.h"

#include "app/GameMainEntry.h"

namespace GameMain {

GameMain::ProcedureManager* ProcedureManagerComponent::ProcedureManager() {
  if (m_pm == nullptr) m_pm = GameMainEntry::GetModule<GameMain::ProcedureManager>();
  return m_pm;
}

}  // namespace GameMain

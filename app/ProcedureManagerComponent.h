#pragma once
// The host-side singleton of the procedure manager: it fetches the module from the
// registry on first read and keeps it.
#include "app/ProcedureManager.h"
#include "framework/Singleton.h"

namespace GameMain {

class ProcedureManagerComponent : public Corvane::Singleton<ProcedureManagerComponent> {
 public:
  GameMain::ProcedureManager* ProcedureManager();

 private:
  GameMain::ProcedureManager* m_pm = nullptr;
};

}  // namespace GameMain

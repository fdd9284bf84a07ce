#pragma once
// The state the hot-fix module changes to between matches; no behaviour of its own.
#include "app/ProcedureBase.h"

namespace GameMain {

class Procedure_Main : public ProcedureBase {
 public:
  void OnInit(ProcedureOwner* fsm) override { ProcedureBase::OnInit(fsm); }
};

}  // namespace GameMain

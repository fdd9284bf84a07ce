#pragma once
// The base of every procedure: a state of the procedure manager's machine, with
// init, enter, update, leave and destroy steps that do nothing by default.
#include "app/ProcedureManager.h"
#include "framework/fsm/FsmState.h"

namespace GameMain {

using ProcedureOwner = Corvane::Fsm::IFsm<ProcedureManager>;

class ProcedureBase : public Corvane::Fsm::FsmState<ProcedureManager> {
 public:
  void OnInit(ProcedureOwner* fsm) override { FsmState::OnInit(fsm); }
  void OnEnter(ProcedureOwner* fsm) override { FsmState::OnEnter(fsm); }
  void OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) override {
    FsmState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  }
  void OnLeave(ProcedureOwner* fsm, bool isShutdown) override { FsmState::OnLeave(fsm, isShutdown); }
  void OnDestroy(ProcedureOwner* fsm) override { FsmState::OnDestroy(fsm); }
};

}  // namespace GameMain

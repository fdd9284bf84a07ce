#pragma once
// The module that owns the client's top-level state machine of procedures. The
// machine is made on first use; its update runs the current procedure's OnUpdate
// once per rendered frame inside the registry's module walk. Main thread only.
#include <memory>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneModule.h"
#include "framework/fsm/Fsm.h"

namespace GameMain {

class ProcedureManager : public Corvane::CorvaneModule {
 public:
  using Machine = Corvane::Fsm::Fsm<ProcedureManager>;

  Machine& Fsm();
  bool HasFsm() const { return m_Fsm != nullptr; }

  bool Init() override { return true; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // The current procedure's OnLeave (as a shutdown), then every OnDestroy.
  bool Shutdown() override;

  template <class T>
  void ChangeState() {
    Fsm().ChangeState(&Corvane::ClassOf<T>());
  }
  template <class T>
  std::shared_ptr<T> RemoveFsmState() {
    return Fsm().template RemoveFsmState<T>();
  }
  template <class T>
  bool HasProcedure() {
    return Fsm().template HasState<T>();
  }
  template <class T>
  bool IsInState() {
    return Fsm().template IsInState<T>();
  }

 private:
  std::unique_ptr<Machine> m_Fsm;
};

}  // namespace GameMain

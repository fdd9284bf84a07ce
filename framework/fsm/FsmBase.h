#pragma once
#include <string>

#include "framework/ClassRegistry.h"

namespace Corvane::Fsm {

// The owner-independent face of a state machine.
class FsmBase {
 public:
  FsmBase() = default;
  explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
  FsmBase(const FsmBase&) = delete;
  FsmBase& operator=(const FsmBase&) = delete;
  virtual ~FsmBase() = default;

  virtual const std::string& Name() const { return m_Name; }
  virtual const ClassInfo& OwnerType() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  // The full class name of the current state; empty when there is none.
  virtual std::string CurrentStateName() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  std::string m_Name;
};

}  // namespace Corvane::Fsm

#pragma once
// What a state sees of its machine.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/Variable.h"

namespace Corvane::Fsm {

template <class T>
class FsmState;

template <class T>
class IFsm {
 public:
  virtual ~IFsm() = default;

  virtual const std::string& Name() const = 0;
  virtual T* Owner() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual FsmState<T>* CurrentState() const = 0;
  virtual float CurrentStateTime() const = 0;

  // Adds a state while the machine runs: "Null fsmstate" for none, the duplicate
  // error for a class already present; calls its OnInit and returns it.
  virtual FsmState<T>* AddFsmState(std::shared_ptr<FsmState<T>> fsmstate) = 0;
  // Removes the state of the class and hands it back after its OnDestroy; it is not
  // left, and a current state stays current. CorvaneException when there is none.
  virtual std::shared_ptr<FsmState<T>> RemoveFsmState(const ClassInfo* stateType) = 0;

  virtual bool HasState(const ClassInfo* stateType) const = 0;
  virtual FsmState<T>* GetState(const ClassInfo* stateType) const = 0;
  virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
  virtual void Start(const ClassInfo* stateType) = 0;
  virtual void ChangeState(const ClassInfo* stateType) = 0;

  virtual void FireEvent(void* sender, int eventId) = 0;
  virtual void FireEvent(void* sender, int eventId, void* userData) = 0;

  virtual bool HasData(const std::string& name) const = 0;
  virtual std::shared_ptr<Variable<>> GetData(const std::string& name) const = 0;
  virtual void SetData(const std::string& name, std::shared_ptr<Variable<>> data) = 0;
  virtual bool RemoveData(const std::string& name) = 0;

  // Typed forms over the class of the state or of the data.
  template <class TState>
  TState* CreateFsmState() {
    return CreateFsmState<TState>(std::make_shared<TState>());
  }
  template <class TState>
  TState* CreateFsmState(std::shared_ptr<TState> fsmstate) {
    return static_cast<TState*>(AddFsmState(std::move(fsmstate)));
  }
  template <class TState>
  std::shared_ptr<TState> RemoveFsmState() {
    return std::static_pointer_cast<TState>(RemoveFsmState(&ClassOf<TState>()));
  }
  template <class TState>
  bool HasState() const {
    return HasState(&ClassOf<TState>());
  }
  template <class TState>
  TState* GetState() const {
    return static_cast<TState*>(GetState(&ClassOf<TState>()));
  }
  template <class TState>
  bool IsInState() const {
    FsmState<T>* current = CurrentState();
    if (!current) return false;
    const FsmState<T>& ref = *current;
    return typeid(ref) == typeid(TState);
  }
  template <class TState>
  void Start() {
    Start(&ClassOf<TState>());
  }
  template <class TState>
  void ChangeState() {
    ChangeState(&ClassOf<TState>());
  }
  // The stored value as a TData; null when absent; std::bad_cast when it is another kind.
  template <class TData>
  std::shared_ptr<TData> GetData(const std::string& name) const {
    std::shared_ptr<Variable<>> data = GetData(name);
    if (!data) return nullptr;
    auto typed = std::dynamic_pointer_cast<TData>(data);
    if (!typed) throw std::bad_cast();
    return typed;
  }
  template <class TData>
  void SetData(const std::string& name, std::shared_ptr<TData> data) {
    SetData(name, std::shared_ptr<Variable<>>(std::move(data)));
  }
};

}  // namespace Corvane::Fsm

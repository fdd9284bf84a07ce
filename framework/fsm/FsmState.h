#pragma once
// A state of a machine owned by a T. One object per state class; the class's full
// name is the state's key in its machine.
#include <algorithm>
#include <map>
#include <typeinfo>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/fsm/FsmEventHandler.h"
#include "framework/fsm/IFsm.h"

namespace Corvane::Fsm {

template <class T>
class Fsm;

template <class T>
class FsmState {
 public:
  FsmState() = default;
  FsmState(const FsmState&) = delete;
  FsmState& operator=(const FsmState&) = delete;
  virtual ~FsmState() = default;

  virtual void OnInit(IFsm<T>* /*fsm*/) {}
  virtual void OnEnter(IFsm<T>* /*fsm*/) {}
  virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(IFsm<T>* /*fsm*/) { m_EventHandlers.clear(); }

  // Calls the handlers of eventId in subscription order. The chain is copied first,
  // so a handler that (un)subscribes affects the next event, not this one.
  void OnEvent(IFsm<T>* fsm, void* sender, int eventId, void* userData) {
    auto it = m_EventHandlers.find(eventId);
    if (it == m_EventHandlers.end() || it->second.empty()) return;
    const std::vector<FsmEventHandler<T>> chain = it->second;
    for (const auto& handler : chain) handler(fsm, sender, userData);
  }

 protected:
  void SubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler) {
    if (!eventHandler) throw CorvaneException("Event handler is invalid.");
    m_EventHandlers[eventId].push_back(eventHandler);
  }
  void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& eventHandler) {
    if (!eventHandler) throw CorvaneException("Event handler is invalid.");
    auto it = m_EventHandlers.find(eventId);
    if (it == m_EventHandlers.end()) return;
    auto& chain = it->second;
    auto last = std::find(chain.rbegin(), chain.rend(), eventHandler);
    if (last != chain.rend()) chain.erase(std::next(last).base());
  }

  template <class TState>
  void ChangeState(IFsm<T>* fsm) {
    ChangeState(fsm, &ClassOf<TState>());
  }
  void ChangeState(IFsm<T>* fsm, const ClassInfo* stateType) {
    if (!fsm) throw CorvaneException("FSM is invalid.");
    auto& machine = dynamic_cast<Fsm<T>&>(*fsm);
    if (!stateType) throw CorvaneException("State type is invalid.");
    if (!stateType->template IsA<FsmState<T>>())
      throw CorvaneException("State type '" + stateType->FullName() + "' is invalid.");
    machine.ChangeState(stateType);
  }

 private:
  std::map<int, std::vector<FsmEventHandler<T>>> m_EventHandlers;
};

}  // namespace Corvane::Fsm

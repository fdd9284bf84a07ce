#pragma once
// A finite-state machine owned by a T: the current state and the seconds spent in
// it, per-frame updates and integer-keyed events forwarded to the current state,
// and named data values. The machine holds its states; a removed state is handed
// back to the caller, and the current state stays alive while it is current even
// when it has been removed.
#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/Variable.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"
#include "framework/fsm/IFsm.h"

namespace Corvane::Fsm {

template <class T>
class Fsm : public FsmBase, public IFsm<T> {
 public:
  using State = FsmState<T>;

  Fsm(std::string name, T* owner, std::vector<std::shared_ptr<State>> states = {})
      : FsmBase(std::move(name)), m_Owner(owner) {
    if (!owner) throw CorvaneException("FSM owner is invalid.");
    for (auto& state : states) {
      if (!state) throw CorvaneException("FSM states is invalid.");
      AddState(state);
    }
  }
  explicit Fsm(T* owner, std::vector<std::shared_ptr<State>> states = {})
      : Fsm(std::string(), owner, std::move(states)) {}

  // The owner class's full name, then "." and the name when there is one.
  std::string FullName() const {
    const std::string& owner = ClassOf<T>().FullName();
    return Name().empty() ? owner : owner + "." + Name();
  }

  const std::string& Name() const override { return FsmBase::Name(); }
  T* Owner() const override { return m_Owner; }
  const ClassInfo& OwnerType() const override { return ClassOf<T>(); }
  int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
  bool IsRunning() const override { return m_CurrentState != nullptr; }
  bool IsDestroyed() const override { return m_IsDestroyed; }
  State* CurrentState() const override { return m_CurrentState.get(); }
  std::string CurrentStateName() const override {
    if (!m_CurrentState) return std::string();
    const State& ref = *m_CurrentState;
    return DemangledName(typeid(ref));
  }
  float CurrentStateTime() const override { return m_CurrentStateTime; }

  // States

  State* AddFsmState(std::shared_ptr<State> fsmstate) override {
    if (!fsmstate) throw CorvaneException("Null fsmstate");
    AddState(fsmstate);
    return fsmstate.get();
  }

  std::shared_ptr<State> RemoveFsmState(const ClassInfo* stateType) override {
    CheckStateType(stateType);
    auto it = Find(stateType->FullName());
    if (it == m_States.end())
      throw CorvaneException("FSM '" + FullName() + "' has no state '" + stateType->FullName() + "'.");
    std::shared_ptr<State> state = std::move(it->second);
    m_States.erase(it);
    state->OnDestroy(this);
    return state;
  }

  bool HasState(const ClassInfo* stateType) const override {
    CheckStateType(stateType);
    return Find(stateType->FullName()) != m_States.end();
  }
  State* GetState(const ClassInfo* stateType) const override {
    CheckStateType(stateType);
    auto it = Find(stateType->FullName());
    return it == m_States.end() ? nullptr : it->second.get();
  }
  std::vector<State*> GetAllStates() const override {
    std::vector<State*> all;
    all.reserve(m_States.size());
    for (const auto& [key, state] : m_States) all.push_back(state.get());
    return all;
  }

  using IFsm<T>::CreateFsmState;
  using IFsm<T>::RemoveFsmState;
  using IFsm<T>::HasState;
  using IFsm<T>::GetState;
  using IFsm<T>::Start;
  using IFsm<T>::ChangeState;
  using IFsm<T>::GetData;
  using IFsm<T>::SetData;

  // Running

  void Start(const ClassInfo* stateType) override {
    if (IsRunning()) throw CorvaneException("FSM is running, can not start again.");
    CheckStateType(stateType);
    auto it = Find(stateType->FullName());
    if (it == m_States.end())
      throw CorvaneException("FSM '" + FullName() + "' can not start state '" +
                             stateType->FullName() + "' which is not exist.");
    m_CurrentState = it->second;
    m_CurrentStateTime = 0;
    m_CurrentState->OnEnter(this);
  }

  void ChangeState(const ClassInfo* stateType) override {
    if (!m_CurrentState) throw CorvaneException("Current state is invalid.");
    CheckStateType(stateType);
    auto it = Find(stateType->FullName());
    if (it == m_States.end())
      throw CorvaneException("FSM '" + FullName() + "' can not change state to '" +
                             stateType->FullName() + "' which is not exist.");
    std::shared_ptr<State> target = it->second;
    // Keeps the state being left alive through its own OnLeave.
    std::shared_ptr<State> leaving = m_CurrentState;
    leaving->OnLeave(this, false);
    m_CurrentState = std::move(target);
    m_CurrentStateTime = 0;
    m_CurrentState->OnEnter(this);
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!m_CurrentState) return;
    m_CurrentStateTime += elapseSeconds;
    std::shared_ptr<State> current = m_CurrentState;  // may change state meanwhile
    current->OnUpdate(this, elapseSeconds, realElapseSeconds);
  }

  void FireEvent(void* sender, int eventId) override { FireEvent(sender, eventId, nullptr); }
  void FireEvent(void* sender, int eventId, void* userData) override {
    if (!m_CurrentState) return;
    std::shared_ptr<State> current = m_CurrentState;
    current->OnEvent(this, sender, eventId, userData);
  }

  void Shutdown() override {
    if (m_CurrentState) {
      std::shared_ptr<State> current = m_CurrentState;
      current->OnLeave(this, true);
      m_CurrentState = nullptr;
      m_CurrentStateTime = 0;
    }
    // The destroy pass walks a copy, so a state that adds or removes states meanwhile
    // cannot disturb it; everything is dropped afterwards.
    const Entries states = m_States;
    for (const auto& [key, state] : states) state->OnDestroy(this);
    m_States.clear();
    m_Datas.clear();
    m_IsDestroyed = true;
  }

  // Data

  bool HasData(const std::string& name) const override {
    CheckDataName(name);
    return m_Datas.count(name) != 0;
  }
  std::shared_ptr<Variable<>> GetData(const std::string& name) const override {
    CheckDataName(name);
    auto it = m_Datas.find(name);
    return it == m_Datas.end() ? nullptr : it->second;
  }
  void SetData(const std::string& name, std::shared_ptr<Variable<>> data) override {
    CheckDataName(name);
    m_Datas[name] = std::move(data);
  }
  bool RemoveData(const std::string& name) override {
    CheckDataName(name);
    return m_Datas.erase(name) != 0;
  }

 private:
  using Entries = std::vector<std::pair<std::string, std::shared_ptr<State>>>;

  typename Entries::const_iterator Find(const std::string& key) const {
    return std::find_if(m_States.begin(), m_States.end(),
                        [&](const auto& e) { return e.first == key; });
  }
  typename Entries::iterator Find(const std::string& key) {
    return std::find_if(m_States.begin(), m_States.end(),
                        [&](const auto& e) { return e.first == key; });
  }

  void AddState(std::shared_ptr<State> state) {
    const State& ref = *state;
    std::string key = DemangledName(typeid(ref));
    if (Find(key) != m_States.end())
      throw CorvaneException("FSM '" + FullName() + "' state '" + key + "' is already exist.");
    m_States.emplace_back(std::move(key), state);
    state->OnInit(this);
  }

  static void CheckStateType(const ClassInfo* stateType) {
    if (!stateType) throw CorvaneException("State type is invalid.");
    // IsA tests the base by throwing and catching, which is slow; a type that passed
    // once always passes, so the types that passed are remembered (a few slots, for
    // the states of one machine class; others are simply checked each time).
    static std::array<std::atomic<const ClassInfo*>, 16> s_Passed{};
    for (auto& slot : s_Passed) {
      const ClassInfo* seen = slot.load(std::memory_order_acquire);
      if (seen == stateType) return;
      if (seen == nullptr) break;
    }
    if (!stateType->IsA<State>())
      throw CorvaneException("State type '" + stateType->FullName() + "' is invalid.");
    for (auto& slot : s_Passed) {
      const ClassInfo* expected = nullptr;
      if (slot.compare_exchange_strong(expected, stateType, std::memory_order_acq_rel) || expected == stateType) break;
    }
  }
  static void CheckDataName(const std::string& name) {
    if (name.empty()) throw CorvaneException("Data name is invalid.");
  }

  T* m_Owner;
  Entries m_States;  // in the order they were added
  std::map<std::string, std::shared_ptr<Variable<>>> m_Datas;
  std::shared_ptr<State> m_CurrentState;
  float m_CurrentStateTime = 0;
  bool m_IsDestroyed = false;
};

}  // namespace Corvane::Fsm

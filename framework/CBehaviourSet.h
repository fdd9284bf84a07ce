#pragma once
// An ordered set of behaviours that runs one phase on all of them: init phases and
// Update first to last, shut phases last to first. Members are held by reference;
// removing a member does not shut or destroy it. Behaviours made by
// CreateCBehaviour belong to the set and live as long as it does.
#include <memory>
#include <type_traits>

#include "framework/BehaviourList.h"
#include "framework/CBehaviour.h"
#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"

namespace Corvane {

class CBehaviourSet : public CBehaviour {
 public:
  CBehaviourSet() = default;
  CBehaviourSet(const CBehaviourSet&) = delete;
  CBehaviourSet& operator=(const CBehaviourSet&) = delete;

  template <class T>
  void AddCBehaviour(T* module) {
    static_assert(std::is_base_of_v<CBehaviour, T>);
    m_Lk_CBehaviour.Add(module);
  }
  template <class T>
  void RemoveCBehaviour(T* module) {
    m_Lk_CBehaviour.Remove(module);
  }
  void Clear() { m_Lk_CBehaviour.Clear(); }

  // The first member, from the front, whose exact class is moduleType.
  CBehaviour* GetCBehaviour(const ClassInfo& moduleType) const {
    return m_Lk_CBehaviour.Find(moduleType.Id());
  }
  template <class T>
  T* GetCBehaviour() const {
    return static_cast<T*>(m_Lk_CBehaviour.Find(typeid(T)));
  }

  CBehaviour* CreateCBehaviour(const ClassInfo& moduleType) {
    std::unique_ptr<CBehaviour> made = moduleType.CreateAs<CBehaviour>();
    if (!made) throw CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
    CBehaviour* member = m_Lk_CBehaviour.Keep(std::move(made));
    AddCBehaviour(member);
    return member;
  }
  template <class T>
  T* CreateCBehaviour() {
    return static_cast<T*>(CreateCBehaviour(ClassOf<T>()));
  }

  const std::list<CBehaviour*>& Members() const noexcept { return m_Lk_CBehaviour.List(); }

  // Results of members are not looked at: the set's phases always report true.
  bool BeforeInit() override { return m_Lk_CBehaviour.Forward(&IBehaviour::BeforeInit); }
  bool Init() override { return m_Lk_CBehaviour.Forward(&IBehaviour::Init); }
  bool AfterInit() override { return m_Lk_CBehaviour.Forward(&IBehaviour::AfterInit); }
  bool BeforeShut() override { return m_Lk_CBehaviour.Backward(&IBehaviour::BeforeShut); }
  bool Shut() override { return m_Lk_CBehaviour.Backward(&IBehaviour::Shut); }
  bool AfterShut() override { return m_Lk_CBehaviour.Backward(&IBehaviour::AfterShut); }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    m_Lk_CBehaviour.Update(elapseSeconds, realElapseSeconds);
  }

 private:
  BehaviourList<CBehaviour> m_Lk_CBehaviour;
};

}  // namespace Corvane

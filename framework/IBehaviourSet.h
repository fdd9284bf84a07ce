#pragma once
// The same set as CBehaviourSet over IBehaviour members; it is itself an IBehaviour
// but not a CBehaviour.
#include <memory>
#include <type_traits>

#include "framework/BehaviourList.h"
#include "framework/CBehaviour.h"
#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/IBehaviour.h"

namespace Corvane {

class IBehaviourSet : public IBehaviour {
 public:
  IBehaviourSet() = default;
  IBehaviourSet(const IBehaviourSet&) = delete;
  IBehaviourSet& operator=(const IBehaviourSet&) = delete;

  template <class T>
  void AddCBehaviour(T* module) {
    static_assert(std::is_base_of_v<IBehaviour, T>);
    m_Lk_IBehaviour.Add(module);
  }
  template <class T>
  void RemoveCBehaviour(T* module) {
    m_Lk_IBehaviour.Remove(module);
  }
  void Clear() { m_Lk_IBehaviour.Clear(); }

  IBehaviour* GetCBehaviour(const ClassInfo& moduleType) const {
    return m_Lk_IBehaviour.Find(moduleType.Id());
  }
  template <class T>
  T* GetCBehaviour() const {
    return static_cast<T*>(m_Lk_IBehaviour.Find(typeid(T)));
  }

  // Created members must be CBehaviours, as in CBehaviourSet.
  CBehaviour* CreateCBehaviour(const ClassInfo& moduleType) {
    std::unique_ptr<CBehaviour> made = moduleType.CreateAs<CBehaviour>();
    if (!made) throw CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
    CBehaviour* member = m_Lk_IBehaviour.Keep(std::move(made));
    AddCBehaviour(member);
    return member;
  }
  template <class T>
  T* CreateCBehaviour() {
    return static_cast<T*>(CreateCBehaviour(ClassOf<T>()));
  }

  const std::list<IBehaviour*>& Members() const noexcept { return m_Lk_IBehaviour.List(); }

  int32_t Priority() const override { return 0; }
  // Results of members are not looked at: the set's phases always report true.
  bool BeforeInit() override { return m_Lk_IBehaviour.Forward(&IBehaviour::BeforeInit); }
  bool Init() override { return m_Lk_IBehaviour.Forward(&IBehaviour::Init); }
  bool AfterInit() override { return m_Lk_IBehaviour.Forward(&IBehaviour::AfterInit); }
  bool BeforeShut() override { return m_Lk_IBehaviour.Backward(&IBehaviour::BeforeShut); }
  bool Shut() override { return m_Lk_IBehaviour.Backward(&IBehaviour::Shut); }
  bool AfterShut() override { return m_Lk_IBehaviour.Backward(&IBehaviour::AfterShut); }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    m_Lk_IBehaviour.Update(elapseSeconds, realElapseSeconds);
  }

 private:
  BehaviourList<IBehaviour> m_Lk_IBehaviour;
};

}  // namespace Corvane

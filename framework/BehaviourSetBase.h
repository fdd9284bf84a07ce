#pragma once
// What CBehaviourSet and IBehaviourSet share: an ordered set of Member objects that
// runs one phase on all of them (init phases and Update first to last, shut phases
// last to first), itself a Base. Members are held by reference; removing one does
// not shut or destroy it. Behaviours made by CreateCBehaviour belong to the set.
#include <list>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/BehaviourList.h"
#include "framework/CBehaviour.h"
#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/IBehaviour.h"

namespace Corvane {

template <class Base, class Member>
class BehaviourSetBase : public Base {
 public:
  BehaviourSetBase() = default;
  BehaviourSetBase(const BehaviourSetBase&) = delete;
  BehaviourSetBase& operator=(const BehaviourSetBase&) = delete;

  // Sorted by priority at insertion; the same object may be added twice.
  template <class T>
  void AddCBehaviour(T* module) {
    static_assert(std::is_base_of_v<Member, T>);
    m_Members.Add(module);
  }
  // Removes the first entry that is this object.
  template <class T>
  void RemoveCBehaviour(T* module) {
    m_Members.Remove(module);
  }
  // Empties the set; no phase runs.
  void Clear() { m_Members.Clear(); }

  // The first member, from the front, whose exact class is moduleType.
  Member* GetCBehaviour(const ClassInfo& moduleType) const { return m_Members.Find(moduleType.Id()); }
  template <class T>
  T* GetCBehaviour() const {
    return static_cast<T*>(m_Members.Find(typeid(T)));
  }

  // Made members must be CBehaviours, in either kind of set.
  CBehaviour* CreateCBehaviour(const ClassInfo& moduleType) {
    std::unique_ptr<CBehaviour> made = moduleType.CreateAs<CBehaviour>();
    if (!made) throw CorvaneException("Can not create module '" + moduleType.FullName() + "'.");
    CBehaviour* member = m_Members.Keep(std::move(made));
    AddCBehaviour(member);
    return member;
  }
  template <class T>
  T* CreateCBehaviour() {
    return static_cast<T*>(CreateCBehaviour(ClassOf<T>()));
  }

  const std::list<Member*>& Members() const noexcept { return m_Members.List(); }

  // Results of members are not looked at: the set's phases always report true.
  bool BeforeInit() override { return m_Members.Forward(&IBehaviour::BeforeInit); }
  bool Init() override { return m_Members.Forward(&IBehaviour::Init); }
  bool AfterInit() override { return m_Members.Forward(&IBehaviour::AfterInit); }
  bool BeforeShut() override { return m_Members.Backward(&IBehaviour::BeforeShut); }
  bool Shut() override { return m_Members.Backward(&IBehaviour::Shut); }
  bool AfterShut() override { return m_Members.Backward(&IBehaviour::AfterShut); }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    m_Members.Update(elapseSeconds, realElapseSeconds);
  }

 private:
  BehaviourList<Member> m_Members;
};

}  // namespace Corvane

/*
 * Sets and trees pass Init and Update down in descending priority and Shut in the reverse order.
 * They hold raw pointers, so a member must outlive its container or be taken out first. The event
 * pool, the timer and the variable call their listeners synchronously, in the order they were
 * added. Nothing here locks, and the loops walk the live containers, so a callback must not add to
 * or remove from the list being walked.
 */
#pragma once
// Minimal forms of the framework's behaviours, node tree, triggers, event pools,
// interval timers and typed values, used by the engine until the framework's own
// land. Only what the engine calls is here.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Corvane::standin {

class CBehaviour {
 public:
  virtual ~CBehaviour() = default;
  virtual int Priority() const { return 0; }
  virtual bool BeforeInit() { return true; }
  virtual bool Init() { return true; }
  virtual bool AfterInit() { return true; }
  virtual bool BeforeShut() { return true; }
  virtual bool Shut() { return true; }
  virtual bool AfterShut() { return true; }
  virtual void Update(float /*scaled*/, float /*unscaled*/) {}
};

class CorvaneModule {
 public:
  virtual ~CorvaneModule() = default;
  virtual int Priority() const { return 0; }
  virtual void Update(float scaled, float unscaled) = 0;
  virtual bool BeforeInit() { return true; }
  virtual bool Init() { return true; }
  virtual bool AfterInit() { return true; }
  virtual bool BeforeShutdown() { return true; }
  virtual bool Shutdown() { return true; }
  virtual bool AfterShutdown() { return true; }
};

// Members sorted by descending priority, equal priorities in insertion order. The
// set does not own its members.
class CBehaviourSet : public CBehaviour {
 public:
  // Inserts before the first member of strictly lower priority: a new 5 added to 10, 5, 0 lands
  // behind the existing 5. Priority is read only at insertion, so a later change of it does not
  // move the member.
  void AddCBehaviour(CBehaviour* behaviour) {
    auto it = std::find_if(m_List.begin(), m_List.end(), [&](CBehaviour* b) {
      return b->Priority() < behaviour->Priority();
    });
    m_List.insert(it, behaviour);
  }
  // The members' results are ignored: one that returns false neither stops the rest nor changes
  // the result.
  bool Init() override {
    for (auto* b : m_List) b->Init();
    return true;
  }
  // Runs backwards so that a member shuts while those initialised before it are still up.
  bool Shut() override {
    for (auto it = m_List.rbegin(); it != m_List.rend(); ++it) (*it)->Shut();
    return true;
  }
  void Update(float scaled, float unscaled) override {
    for (auto* b : m_List) b->Update(scaled, unscaled);
  }
  void Clear() { m_List.clear(); }
  const std::vector<CBehaviour*>& List() const { return m_List; }

 private:
  std::vector<CBehaviour*> m_List;
};

// A node of an updatable tree; a parent does not own its children.
class CNodeBehaviour {
 public:
  virtual ~CNodeBehaviour() = default;
  virtual int Priority() const { return 0; }
  CNodeBehaviour* Parent() const { return m_Parent; }
  const std::vector<CNodeBehaviour*>& Childs() const { return m_Childs; }

  // A null node, or one that already has a parent, is ignored without notice; to move a node,
  // Remove it from its old parent first.
  void Add(CNodeBehaviour* node) {
    if (node == nullptr || node->m_Parent != nullptr) return;
    auto it = std::find_if(m_Childs.begin(), m_Childs.end(), [&](CNodeBehaviour* c) {
      return c->Priority() < node->Priority();
    });
    m_Childs.insert(it, node);
    node->m_Parent = this;
  }
  // Only direct children are found. The parent link is cleared before the erase, while the
  // iterator is still valid, and clearing it is what lets the node be added elsewhere.
  void Remove(CNodeBehaviour* node) {
    auto it = std::find(m_Childs.begin(), m_Childs.end(), node);
    if (it == m_Childs.end()) return;
    (*it)->m_Parent = nullptr;
    m_Childs.erase(it);
  }
  virtual bool Init() {
    for (auto* c : m_Childs) c->Init();
    return true;
  }
  virtual void Update(float seconds) {
    for (auto* c : m_Childs) c->Update(seconds);
  }
  virtual bool Shut() {
    for (auto it = m_Childs.rbegin(); it != m_Childs.rend(); ++it) (*it)->Shut();
    return true;
  }
  // Takes the whole subtree apart, not just this level: each descendant ends without parent or
  // children. Nothing is shut or deleted, so call Shut first if the nodes need it.
  void Clear() {
    for (auto* c : m_Childs) {
      c->Clear();
      c->m_Parent = nullptr;
    }
    m_Childs.clear();
  }
  // Compares the exact dynamic type of the direct children, so a child of a class derived from T
  // is not found. Among several matches the first in priority order wins.
  template <class T>
  T* GetCNode() const {
    for (auto* c : m_Childs)
      if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
    return nullptr;
  }

 private:
  CNodeBehaviour* m_Parent = nullptr;
  std::vector<CNodeBehaviour*> m_Childs;
};

template <class T>
class RootBehaviour : public CNodeBehaviour {
 public:
  explicit RootBehaviour(T* owner) : m_Owner(owner) {}
  T* Owner() const { return m_Owner; }

 private:
  T* m_Owner;
};

class Trigger : public CNodeBehaviour {
 public:
  int TriggerTimes = 0;
  bool HasTrigger() const { return TriggerTimes > 0; }
  // Marks the trigger as due once. Neither this nor Shut calls the base, so nodes added under a
  // trigger are not initialised or shut through it.
  bool Init() override {
    TriggerTimes = 1;
    return true;
  }
  virtual void Reset() {}
  bool Shut() override { return true; }
};

// Listeners keyed by an id, each id an ordered list.
template <class T0, class T1>
class EventMsgPool {
 public:
  using Action = std::function<void(T0, T1)>;
  // An empty function is dropped here because calling it in FireEvent would throw. The same
  // listener added twice is called twice.
  void AddEvent(uint32_t id, const Action& listener) {
    if (listener) m_Dict[id].push_back(listener);
  }
  void FireEvent(uint32_t id, T0 t0, T1 t1) {
    // Looks up with find, since operator[] would leave an empty entry for each unknown id fired.
    auto it = m_Dict.find(id);
    if (it == m_Dict.end()) return;
    for (auto& l : it->second) l(t0, t1);
  }
  void Clear() { m_Dict.clear(); }

 private:
  std::map<uint32_t, std::vector<Action>> m_Dict;
};

// Fires at most once per update when the accumulated seconds reach the interval,
// keeping the remainder; never given an interval, it fires on every update.
class UpdateTime {
 public:
  using Listener = std::function<void()>;
  // Also drops the listeners, so add them after Init, not before.
  void Init(float interval) {
    m_Listeners.clear();
    m_Time = 0;
    m_Interval = interval;
  }
  void AddListener(Listener l) { m_Listeners.push_back(std::move(l)); }
  void OnUpdate(float seconds) {
    m_Time += seconds;
    if (m_Time >= m_Interval) {
      // Takes off one interval only, so a long update leaves a backlog: with interval 1, an update
      // of 2.5 s fires once and keeps 1.5, and the next update fires again however short it is.
      m_Time -= m_Interval;
      for (auto& l : m_Listeners) l();
    }
  }

 private:
  std::vector<Listener> m_Listeners;
  float m_Time = 0;
  float m_Interval = 0;
};

template <class T>
class Variable {
 public:
  using Listener = std::function<void(const T&)>;
  Variable() = default;
  explicit Variable(T value) : m_Value(value) {}
  virtual ~Variable() = default;
  const T& Value() const { return m_Value; }
  // Stores before notifying, so a listener that reads Value() sees the new value. Listeners are
  // called even when the value is unchanged.
  virtual void SetValue(T value) {
    m_Value = value;
    for (auto& l : m_EvtSet) l(m_Value);
  }
  void AddEvt_Set(Listener l) { m_EvtSet.push_back(std::move(l)); }
  // Goes back to T{}, not to the value given at construction, and does not notify the listeners.
  virtual void Reset() { m_Value = T{}; }

 protected:
  T m_Value{};
  std::vector<Listener> m_EvtSet;
};

}  // namespace Corvane::standin

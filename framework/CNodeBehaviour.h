#pragma once
// A node of an updatable tree. A node initialises and updates its children first to
// last and shuts them down last to first; derived nodes override these operations
// and call the base to reach their children.
//
// The tree does not own its nodes: unlinking a node neither shuts nor destroys it.
// A node that is destroyed unlinks itself from its parent and detaches its
// children, so no list keeps a dangling entry. (A node must not destroy the node
// whose pass is calling it.)
//
// Passes follow the links: a child appended during a forward pass is reached in
// that pass, and a child removed from the list while it is being called (by itself
// or by another node, also by its destruction) ends the pass at that child.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <typeinfo>

namespace Corvane {

class CNodeBehaviour {
 public:
  CNodeBehaviour() = default;
  CNodeBehaviour(const CNodeBehaviour&) = delete;
  CNodeBehaviour& operator=(const CNodeBehaviour&) = delete;
  virtual ~CNodeBehaviour();

  virtual CNodeBehaviour* Parent() const { return m_Parent; }
  virtual int32_t Priority() const { return m_Priority; }
  virtual bool Init();
  virtual bool Shut();
  // Ignored for null and for a node that already has a parent.
  virtual void Add(CNodeBehaviour* node);
  virtual void Remove(CNodeBehaviour* node);
  virtual void RemoveAll();
  virtual void Update(float elapsedTime);

  // Dismantles the whole subtree without running Shut.
  void Clear();
  // The first direct child whose exact class is T.
  template <class T>
  T* GetCNode() const {
    for (CNodeBehaviour* c = m_First; c; c = c->m_Next) {
      const CNodeBehaviour& ref = *c;
      if (typeid(ref) == typeid(T)) return static_cast<T*>(c);
    }
    return nullptr;
  }
  // Only sets the parent field; the node is not added to node's children.
  void SetParent(CNodeBehaviour* node) { m_Parent = node; }
  void RemoveSelf();

  // The children in order, for range-for.
  class ChildList {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = CNodeBehaviour*;
      using difference_type = std::ptrdiff_t;
      using pointer = CNodeBehaviour* const*;
      using reference = CNodeBehaviour* const&;
      iterator() = default;
      explicit iterator(CNodeBehaviour* n) : m_Node(n) {}
      reference operator*() const { return m_Node; }
      iterator& operator++() {
        m_Node = m_Node->m_Next;
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++*this;
        return old;
      }
      bool operator==(const iterator&) const = default;

     private:
      CNodeBehaviour* m_Node = nullptr;
    };
    explicit ChildList(const CNodeBehaviour& owner) : m_Owner(owner) {}
    iterator begin() const { return iterator(m_Owner.m_First); }
    iterator end() const { return iterator(); }
    std::size_t size() const { return m_Owner.m_Count; }
    bool empty() const { return m_Owner.m_Count == 0; }
    CNodeBehaviour* front() const { return m_Owner.m_First; }
    CNodeBehaviour* back() const { return m_Owner.m_Last; }

   private:
    const CNodeBehaviour& m_Owner;
  };
  ChildList Childs() const { return ChildList(*this); }

 protected:
  int32_t m_Priority = 0;

 private:
  // A pass in progress over this node's children; Unlink ends it when it removes
  // the child the pass is calling.
  struct Walk {
    CNodeBehaviour* current;
    Walk* outer;
  };
  class WalkScope;

  void Unlink(CNodeBehaviour* child);
  template <class Fn>
  void WalkForward(Fn&& act);
  template <class Fn>
  void WalkBackward(Fn&& act);

  CNodeBehaviour* m_Parent = nullptr;
  CNodeBehaviour* m_ListOwner = nullptr;  // the node whose child list holds this one
  CNodeBehaviour* m_Prev = nullptr;
  CNodeBehaviour* m_Next = nullptr;
  CNodeBehaviour* m_First = nullptr;
  CNodeBehaviour* m_Last = nullptr;
  std::size_t m_Count = 0;
  Walk* m_Walks = nullptr;
};

}  // namespace Corvane

#pragma once
// A doubly linked list whose nodes know whether they still belong to it, so a walk
// can take the next node after a callback that may have changed the list: a removed
// node has no neighbours and no list. Nodes are shared, so a node that a walk holds
// stays valid after it was removed. Owner's thread only.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "framework/InvalidOperationException.h"

namespace Corvane {

template <class T>
class LinkedList;

template <class T>
class LinkedListNode {
 public:
  using Ptr = std::shared_ptr<LinkedListNode>;

  explicit LinkedListNode(T value) : m_Value(std::move(value)) {}
  LinkedListNode(const LinkedListNode&) = delete;
  LinkedListNode& operator=(const LinkedListNode&) = delete;

  T& Value() noexcept { return m_Value; }
  const T& Value() const noexcept { return m_Value; }
  // None for the last (first) node and for a node that is no longer in a list.
  Ptr Next() const { return m_Next; }
  Ptr Previous() const { return m_Previous.lock(); }
  // The list that holds the node; none once it was removed.
  const LinkedList<T>* List() const noexcept { return m_List; }

 private:
  friend class LinkedList<T>;

  T m_Value;
  Ptr m_Next;                              // owns the rest of the chain
  std::weak_ptr<LinkedListNode> m_Previous;  // weak: no ownership cycle
  const LinkedList<T>* m_List = nullptr;
};

template <class T>
class LinkedList {
 public:
  using Node = LinkedListNode<T>;
  using NodePtr = typename Node::Ptr;

  LinkedList() = default;
  LinkedList(std::initializer_list<T> values) {
    for (const T& value : values) AddLast(value);
  }
  // Nodes point back at their list, so the list stays where it was made.
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  ~LinkedList() { Clear(); }

  std::size_t Count() const noexcept { return m_Count; }
  NodePtr First() const { return m_First; }
  NodePtr Last() const { return m_Last.lock(); }

  NodePtr AddFirst(T value) {
    NodePtr node = Adopt(std::move(value));
    node->m_Next = m_First;
    if (m_First) m_First->m_Previous = node;
    else m_Last = node;
    m_First = node;
    return node;
  }

  NodePtr AddLast(T value) {
    NodePtr node = Adopt(std::move(value));
    if (NodePtr last = Last()) {
      last->m_Next = node;
      node->m_Previous = last;
    } else {
      m_First = node;
    }
    m_Last = node;
    return node;
  }

  // Unlinks the node and leaves it without neighbours or list. A node that is not
  // in this list raises InvalidOperationException.
  void Remove(const NodePtr& node) {
    if (!node || node->m_List != this)
      throw InvalidOperationException("The linked list node does not belong to this list.");
    const NodePtr held = node;  // the link that owned it goes away below
    const NodePtr previous = held->m_Previous.lock();
    if (previous) previous->m_Next = held->m_Next;
    else m_First = held->m_Next;
    if (held->m_Next) held->m_Next->m_Previous = previous;
    else m_Last = previous;
    Detach(*held);
    --m_Count;
  }

  // Removes the first node holding the value; whether there was one.
  bool Remove(const T& value) {
    for (NodePtr node = m_First; node; node = node->m_Next) {
      if (node->m_Value == value) {
        Remove(node);
        return true;
      }
    }
    return false;
  }

  // Unlinks node by node, so a long chain is not destroyed recursively.
  void Clear() {
    NodePtr node = std::move(m_First);
    while (node) {
      NodePtr next = std::move(node->m_Next);
      Detach(*node);
      node = std::move(next);
    }
    m_Last.reset();
    m_Count = 0;
  }

 private:
  NodePtr Adopt(T value) {
    NodePtr node = std::make_shared<Node>(std::move(value));
    node->m_List = this;
    ++m_Count;
    return node;
  }
  static void Detach(Node& node) {
    node.m_Next.reset();
    node.m_Previous.reset();
    node.m_List = nullptr;
  }

  NodePtr m_First;
  std::weak_ptr<Node> m_Last;
  std::size_t m_Count = 0;
};

}  // namespace Corvane

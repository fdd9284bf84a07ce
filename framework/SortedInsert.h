#pragma once
// The one ordering rule of behaviour sets, node children and the module registry:
// a newcomer goes in front of the first entry of strictly lower priority, so equal
// priorities keep insertion order.
#include <iterator>
#include <utility>

namespace Corvane {

template <class List, class Value, class PriorityOf>
typename List::iterator SortedInsert(List& list, Value&& value, PriorityOf priorityOf) {
  const auto p = priorityOf(value);
  auto it = list.begin();
  while (it != list.end() && !(priorityOf(*it) < p)) ++it;
  return list.insert(it, std::forward<Value>(value));
}

}  // namespace Corvane

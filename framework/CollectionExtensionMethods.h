#pragma once
// One-line operations on lists (std::vector), dictionaries (std::map and
// std::unordered_map), linked lists (std::list and LinkedList) and arrays: wrapped indexing,
// removal that returns what it removed, lookup with a default, iteration with a
// callback and random choice. None of them locks.
#include <cstddef>
#include <iterator>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/LinkedList.h"
#include "framework/Rnd.h"

namespace Corvane {

class CollectionExtensionMethods {
 public:
  CollectionExtensionMethods() = delete;

  // The element at the wrapped index: -1 is the last, count is the first. An empty
  // list has no element to wrap to and raises std::out_of_range.
  template <class List>
  static auto& Get(List& list, int index) {
    return list[WrapIndex(list.size(), index)];
  }

  template <class T>
  static T Pop(std::vector<T>& list, int index) {
    const std::size_t i = WrapIndex(list.size(), index);
    T value = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return value;
  }

  // A uniform choice from the shared random source; none for an empty list.
  template <class List>
  static auto GetRandom(const List& list) -> std::optional<std::decay_t<decltype(list[0])>> {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(Rnd::Range(0, static_cast<int>(list.size())))];
  }

  // The value under key after removing the key; a missing key raises
  // std::out_of_range and changes nothing.
  template <class Map, class Key>
  static typename Map::mapped_type Pop(Map& dict, const Key& key) {
    auto it = dict.find(key);
    if (it == dict.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    typename Map::mapped_type value = std::move(it->second);
    dict.erase(it);
    return value;
  }

  // The value under key, or the value type's default.
  template <class Map, class Key>
  static typename Map::mapped_type GetValue(const Map& dict, const Key& key) {
    auto it = dict.find(key);
    return it == dict.end() ? typename Map::mapped_type{} : it->second;
  }

  // The first value, in the map's order, that satisfies the predicate; else the default.
  template <class Map, class Pred>
  static typename Map::mapped_type Find(const Map& dict, Pred&& predicate) {
    for (const auto& [key, value] : dict)
      if (predicate(value)) return value;
    return typename Map::mapped_type{};
  }

  // The map must not be changed by the action.
  template <class Map, class Action>
  static void Dict_Foreach(const Map& dict, Action&& action) {
    for (const auto& [key, value] : dict) action(key, value);
  }

  // Index 0 upwards; the count is read again before every step.
  template <class List, class Action>
  static void Map(List& list, Action&& action) {
    for (std::size_t i = 0; i < std::size(list); ++i) action(list[i]);
  }

  template <class List, class Fn>
  static void Apply(List& list, Fn&& fn) {
    for (std::size_t i = 0; i < std::size(list); ++i) list[i] = fn(list[i]);
  }

  template <class T, class Pred>
  static T Find_Lk_First(const std::list<T>& list, Pred&& predicate) {
    for (const T& value : list)
      if (predicate(value)) return value;
    return T{};
  }

  // Each node from the first to the last. The next node is taken after the action
  // ran, so a node the action appends is visited, a node it removes is not, and
  // removing the current node ends the walk (a removed node has no next node).
  template <class T, class Action>
  static void Foreach_Action(const LinkedList<T>& list, Action&& action) {
    for (auto node = list.First(); node; node = node->Next()) action(std::as_const(*node).Value());
  }
  // The same from the last node to the first.
  template <class T, class Action>
  static void ForeachReverse_Action(const LinkedList<T>& list, Action&& action) {
    for (auto node = list.Last(); node; node = node->Previous()) action(std::as_const(*node).Value());
  }

 private:
  static std::size_t WrapIndex(std::size_t count, int index) {
    if (count == 0) throw std::out_of_range("Index was out of range.");
    const long long n = static_cast<long long>(count);
    long long i = index % n;
    if (i < 0) i += n;
    return static_cast<std::size_t>(i);
  }
};

}  // namespace Corvane

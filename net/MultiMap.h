/*
 * Groups values under sorted keys and recycles the vectors that hold them. Add takes a list from
 * the pool for a new key, and removing a key's last value gives the list back and drops the key.
 * Lookups either copy, as GetAll does, or expose the stored list, as operator[] and GetDictionary
 * do. Nothing is locked.
 */
#pragma once
// A sorted map from T to lists of K, which keeps up to 101 emptied lists for reuse.
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>
#include <algorithm>

namespace Corvane {

template <class T, class K>
class MultiMap {
 public:
  using List = std::vector<K>;

  void Add(const T& t, const K& k) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) it = dictionary.emplace(t, FetchList()).first;
    it->second.push_back(k);
  }

  // Erases the first equal value only: removing 5 from 5, 7, 5 leaves 7, 5.
  bool Remove(const T& t, const K& k) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) return false;
    auto pos = std::find(it->second.begin(), it->second.end(), k);
    if (pos == it->second.end()) return false;
    it->second.erase(pos);
    if (it->second.empty()) {
      // The list is moved out before the erase, which destroys the map node that holds it.
      RecycleList(std::move(it->second));
      dictionary.erase(it);
    }
    return true;
  }

  bool Remove(const T& t) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) return false;
    RecycleList(std::move(it->second));
    dictionary.erase(it);
    return true;
  }

  List GetAll(const T& t) const {
    auto it = dictionary.find(t);
    return it == dictionary.end() ? List{} : it->second;
  }

  // t's list itself, or null.
  List* operator[](const T& t) {
    auto it = dictionary.find(t);
    return it == dictionary.end() ? nullptr : &it->second;
  }

  K GetOne(const T& t) const {
    auto it = dictionary.find(t);
    // A list emptied through operator[] or GetDictionary keeps its key, hence the second test. The
    // K{} returned here looks the same as a stored default value; Contains tells them apart.
    if (it == dictionary.end() || it->second.empty()) return K{};
    return it->second.front();
  }

  bool Contains(const T& t, const K& k) const {
    auto it = dictionary.find(t);
    return it != dictionary.end() && std::find(it->second.begin(), it->second.end(), k) != it->second.end();
  }
  bool ContainsKey(const T& t) const { return dictionary.count(t) != 0; }

  // Destroys the lists in use instead of pooling them; lists already pooled stay.
  void Clear() { dictionary.clear(); }

  const std::pair<const T, List>& First() const {
    if (dictionary.empty()) throw std::out_of_range("MultiMap is empty");
    return *dictionary.begin();
  }
  const T& FirstKey() const { return First().first; }
  // Counts keys, not values.
  int Count() const { return static_cast<int>(dictionary.size()); }
  std::map<T, List>& GetDictionary() { return dictionary; }
  std::size_t PooledLists() const { return queue.size(); }

  List FetchList() {
    if (queue.empty()) return List{};
    List list = std::move(queue.front());
    queue.pop_front();
    return list;
  }

  void RecycleList(List list) {
    // Tested before the push, so with 100 lists waiting one more is kept, and with 101 the list is
    // freed.
    if (queue.size() > 100) return;
    // Clearing destroys the values but keeps the vector's capacity, which is what reuse saves.
    list.clear();
    queue.push_back(std::move(list));
  }

 private:
  std::map<T, List> dictionary;
  std::deque<List> queue;
};

}  // namespace Corvane

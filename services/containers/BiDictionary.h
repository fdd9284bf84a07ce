#pragma once
// A dictionary that can also be read backwards, from value to key.
#include <stdexcept>
#include <unordered_map>

namespace Corvane {

template <typename T1, typename T2>
class BiDictionary : public std::unordered_map<T1, T2> {
 public:
  // Both directions refuse a duplicate; the reverse check runs after the forward
  // entry is in, as callers of the original form expect.
  void Add(const T1& item1, const T2& item2) {
    if (!this->emplace(item1, item2).second) throw std::invalid_argument("BiDictionary: duplicate key");
    if (!_reverseMap.emplace(item2, item1).second) throw std::invalid_argument("BiDictionary: duplicate value");
  }
  void Remove(const T1& item1, const T2& item2) {
    this->erase(item1);
    _reverseMap.erase(item2);
  }
  const T1& GetReversed(const T2& item2) const { return _reverseMap.at(item2); }
  bool TryGetValueReversed(const T2& item2, T1& item1) const {
    auto it = _reverseMap.find(item2);
    if (it == _reverseMap.end()) return false;
    item1 = it->second;
    return true;
  }
  bool TryGetValue(const T1& item1, T2& item2) const {
    auto it = this->find(item1);
    if (it == this->end()) return false;
    item2 = it->second;
    return true;
  }
  bool ContainsKey(const T1& item1) const { return this->find(item1) != this->end(); }

 private:
  std::unordered_map<T2, T1> _reverseMap;
};

}  // namespace Corvane

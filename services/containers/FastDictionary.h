#pragma once
// Fixed table of 4096 slots addressed by the key's hash code alone: one slot per
// hash code, no probing, no growth. Two keys with the same hash code are the same
// key; a key whose slot is taken by another hash code cannot be added.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "services/containers/Shortcuts.h"

namespace Corvane {

// Hash code of a key: integers are their own code (as a signed 32-bit value);
// other keys use std::hash folded to a non-negative 32-bit value.
template <typename TKey>
struct FastHashCode {
  std::int32_t operator()(const TKey& key) const {
    if constexpr (std::is_integral_v<TKey> || std::is_enum_v<TKey>)
      return static_cast<std::int32_t>(key);
    else
      return static_cast<std::int32_t>(std::hash<TKey>{}(key) & 0x7fffffffu);
  }
};

template <typename TKey, typename TValue, typename THash = FastHashCode<TKey>>
class FastDictionary {
 public:
  static constexpr int CollisionResolver = 1;
  static constexpr int CollisionDepth = 5;
  static constexpr int BucketCount = 64;
  static constexpr int BucketSize = 64;
  static constexpr int MaxItems = 4096;

  bool Add(const TKey& key, const TValue& value) {
    Slot s = SlotOf(key);
    if (Shortcuts::GetBit(bucketAllocation[s.bigIndex], s.smallIndex)) return false;
    Shortcuts::SetBitTrue(bucketAllocation[s.bigIndex], s.smallIndex);
    bucketValues[s.leIndex] = value;
    bucketHashes[s.leIndex] = s.hash;
    return true;
  }

  bool Remove(const TKey& key) {
    Slot s = SlotOf(key);
    if (!Holds(s)) return false;
    Shortcuts::SetBitFalse(bucketAllocation[s.bigIndex], s.smallIndex);
    return true;
  }

  const TValue& operator[](const TKey& key) const {
    Slot s = SlotOf(key);
    if (!Holds(s)) throw std::out_of_range("FastDictionary has no such key");
    return bucketValues[s.leIndex];
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    Slot s = SlotOf(key);
    if (!Holds(s)) {
      value = TValue{};
      return false;
    }
    value = bucketValues[s.leIndex];
    return true;
  }

  bool ContainsKey(const TKey& key) const { return Holds(SlotOf(key)); }

 private:
  struct Slot {
    std::int32_t hash;
    int bigIndex;
    int smallIndex;
    int leIndex;
  };

  static Slot SlotOf(const TKey& key) {
    std::int32_t h = THash{}(key);
    if (h < 0) throw std::out_of_range("FastDictionary key with negative hash code " + std::to_string(h));
    int normHash = h % MaxItems;
    int big = normHash / BucketSize;
    int small = normHash % BucketSize;
    return Slot{h, big, small, big + small * BucketSize};
  }
  bool Holds(const Slot& s) const {
    return Shortcuts::GetBit(bucketAllocation[s.bigIndex], s.smallIndex) && bucketHashes[s.leIndex] == s.hash;
  }

  std::array<std::uint64_t, BucketCount> bucketAllocation{};
  std::array<TValue, MaxItems> bucketValues{};
  std::array<std::int32_t, MaxItems> bucketHashes{};
};

}  // namespace Corvane

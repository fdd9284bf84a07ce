#pragma once
// Loops and searches over repeated fields of protocol messages (any sized,
// indexable container), and the name formatter of the effect pools.
#include <functional>
#include <sstream>
#include <string>

namespace GameMain {

struct CollectionExtensionMethods {
  // Index 0 up to the count read again before every step.
  template <class C, class F>
  static void Foreach(const C& field, F&& action) {
    for (int i = 0; i < static_cast<int>(field.size()); ++i) action(field[i]);
  }
  // The first item the predicate accepts, or none.
  template <class C, class P>
  static const typename C::value_type* Find(const C& field, P&& predicate) {
    for (int i = 0; i < static_cast<int>(field.size()); ++i)
      if (predicate(field[i])) return &field[i];
    return nullptr;
  }
  template <class C, class P>
  static int GetIndex(const C& field, P&& predicate) {
    for (int i = 0; i < static_cast<int>(field.size()); ++i)
      if (predicate(field[i])) return i;
    return -1;
  }
  template <class L, class F, class E>
  static void List_ForEach(const L& list, F&& action, const E& extra) {
    for (const auto& item : list) action(item, extra);
  }
  // The values' texts joined by "-" ("PtcEftCache-11016"); empty for none.
  template <class... V>
  static std::string Str_Format(const V&... values) {
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : "-") << values, first = false), ...);
    return out.str();
  }
};

}  // namespace GameMain

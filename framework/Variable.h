#pragma once
// A small observable holder of one value. The set event fires on every SetValue
// (no comparison with the old value); the change event fires only when
// ValueChangeAct is called.
#include <charconv>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/ClassRegistry.h"
#include "framework/ListenerChain.h"

namespace Corvane {

template <class T = void>
class Variable;

// The untyped base, Variable<>, through which a variable is reset or asked its
// value type without knowing T.
template <>
class Variable<void> {
 public:
  virtual ~Variable() = default;
  virtual const ClassInfo& Type() const = 0;
  virtual void Reset() = 0;
  virtual std::string ToString() const = 0;
};

namespace detail {
template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointerLike<std::unique_ptr<T>> : std::true_type {};

template <class T, class = void>
struct IsStreamable : std::false_type {};
template <class T>
struct IsStreamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_floating_point_v<T>) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);  // shortest round-trip form
    return std::string(buf, res.ptr);
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                       std::is_same_v<T, unsigned char>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else if constexpr (IsPointerLike<T>::value) {
    if (!value) return "<Null>";
    if constexpr (IsStreamable<std::remove_reference_t<decltype(*value)>>::value) {
      std::ostringstream out;
      out << *value;
      return out.str();
    } else {
      return ClassOf<std::remove_cv_t<std::remove_reference_t<decltype(*value)>>>().FullName();
    }
  } else if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(value);
  } else if constexpr (IsStreamable<T>::value) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return ClassOf<T>().FullName();
  }
}
}  // namespace detail

template <class T>
class Variable : public Variable<void> {
 public:
  using Listener = typename ListenerChain<T>::Listener;

  Variable() : m_Value{} {}
  explicit Variable(T value) : m_Value(std::move(value)) {}

  const T& Value() const noexcept { return m_Value; }
  // Writes without firing anything.
  void Value(T value) { m_Value = std::move(value); }

  virtual T GetValue() const { return m_Value; }
  // Stores, then fires the set event with the value, also when it did not change.
  virtual void SetValue(T value) {
    m_Value = value;
    m_Evt_Set.Invoke(value);  // the value written, even if a listener writes another
  }
  // The only way the change event fires: with the current value.
  virtual void ValueChangeAct() {
    if (m_Evt_ValueChange.Empty()) return;
    const T current = m_Value;
    m_Evt_ValueChange.Invoke(current);
  }

  void Reset() override { m_Value = T{}; }
  const ClassInfo& Type() const override { return ClassOf<T>(); }
  std::string ToString() const override { return detail::ValueText(m_Value); }

  // Listeners are added and removed through the chains; a firing works on the list
  // it read at its start.
  ListenerChain<T>& Evt_Set() noexcept { return m_Evt_Set; }
  ListenerChain<T>& Evt_ValueChange() noexcept { return m_Evt_ValueChange; }

 private:
  T m_Value;
  ListenerChain<T> m_Evt_Set;
  ListenerChain<T> m_Evt_ValueChange;
};

}  // namespace Corvane

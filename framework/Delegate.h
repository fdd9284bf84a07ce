#pragma once
// A callable that can be compared: two delegates are equal when they call the same
// function on the same target object. std::function cannot be compared, and
// listener lists (event pools, variables, timers) need that equality to remove
// exactly what was added.
//
//   Delegate<void(int)>::Bind<&View::OnValue>(&view)    member function on an object
//   Delegate<void(int)>(&FreeFunction)                  free function or static member
//   Delegate<void(int)>(&view, [&view](int v) {...})    a lambda attributed to a target:
//                                                       equal to another delegate made
//                                                       from the same lambda expression
//                                                       with the same target
//   Delegate<void(int)>([n](int v) {...})               a stateful callable: equal only
//                                                       to copies of this delegate
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Corvane {

namespace detail {
// One object per function or closure type; its address is that function's identity.
// Variables are never folded together the way identical functions may be.
template <auto Method>
inline constexpr char kMethodTag = 0;
template <class F>
inline constexpr char kTypeTag = 0;
}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using FreeFn = R (*)(A...);

  Delegate() noexcept = default;
  Delegate(std::nullptr_t) noexcept {}  // NOLINT: an empty delegate, as in "no callback"

  Delegate(FreeFn fn) noexcept {  // NOLINT: functions convert like callbacks do
    if (!fn) return;
    m_Free = fn;
    m_Stub = &CallFree;
  }

  // A callable that is not a function pointer. One without state (a lambda without
  // captures) is the same function wherever it is copied; one with state gets its
  // own identity, shared by the copies of this delegate.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Delegate> &&
                                     !std::is_convertible_v<D, FreeFn> &&
                                     std::is_invocable_r_v<R, D&, A...>>>
  Delegate(F&& f) {  // NOLINT: lambdas convert like callbacks do
    auto owned = std::make_shared<D>(std::forward<F>(f));
    m_HoldsState = true;
    m_Method = owned.get();
    m_Stub = &CallOwned<D>;
    m_Owned = std::move(owned);
  }

  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Delegate> &&
                                     std::is_convertible_v<D, FreeFn>>,
            class = void>
  Delegate(F&& f) noexcept : Delegate(static_cast<FreeFn>(f)) {}  // NOLINT

  // A callable run on behalf of `target`: equal to every delegate made from the same
  // closure type (the same lambda expression) for the same target.
  template <class T, class F, class D = std::decay_t<F>>
  Delegate(T* target, F&& f) {
    static_assert(std::is_invocable_r_v<R, D&, A...>, "callable does not fit the signature");
    m_Target = const_cast<void*>(static_cast<const void*>(target));
    m_Method = &detail::kTypeTag<D>;
    m_HoldsState = true;
    if constexpr (sizeof(D) <= sizeof(m_Inline) && alignof(D) <= alignof(void*) &&
                  std::is_trivially_copyable_v<D>) {
      ::new (static_cast<void*>(m_Inline)) D(std::forward<F>(f));
      m_Stub = &CallInline<D>;
    } else {
      m_Owned = std::make_shared<D>(std::forward<F>(f));
      m_Stub = &CallOwned<D>;
    }
  }

  // A member function on an object.
  template <auto Method, class T>
  static Delegate Bind(T* target) noexcept {
    Delegate d;
    if (!target) return d;
    d.m_Target = const_cast<void*>(static_cast<const void*>(target));
    d.m_Method = &detail::kMethodTag<Method>;
    d.m_Stub = &CallMember<Method, T>;
    d.m_Plain = PlainMember<Method, T>();
    return d;
  }

  R operator()(A... args) const { return m_Stub(*this, std::forward<A>(args)...); }

  // The call as a function and its first argument, `fn(arg, args...)`, for lists that
  // call many delegates in a row. For a member function it is a function of the
  // target (where the compiler can name it, the member function itself); otherwise
  // a call through this delegate, which must then stay where it is.
  using PlainFn = R (*)(void*, A...);
  struct PlainCall {
    PlainFn fn;
    void* arg;
  };
  PlainCall Plain() const noexcept {
    if (m_Plain) return {m_Plain, m_Target};
    return {&CallAt, const_cast<Delegate*>(this)};
  }

  explicit operator bool() const noexcept { return m_Stub != nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return m_Stub == nullptr; }

  // Same function on the same target.
  friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
    if (a.m_Free || b.m_Free) return a.m_Free == b.m_Free && !a.m_Method && !b.m_Method;
    return a.m_Method == b.m_Method && a.m_Target == b.m_Target;
  }

  // The object the function runs on; null for free functions.
  const void* Target() const noexcept { return m_Target; }

  // True when the callable's state lives in the delegate (a lambda or functor);
  // such a delegate must be copied before a call that may destroy the original.
  bool HoldsState() const noexcept { return m_HoldsState; }

 private:
  using Stub = R (*)(const Delegate&, A...);

  static R CallFree(const Delegate& d, A... args) { return d.m_Free(std::forward<A>(args)...); }

  template <auto Method, class T>
  static R CallMember(const Delegate& d, A... args) {
    return std::invoke(Method, static_cast<T*>(d.m_Target), std::forward<A>(args)...);
  }

  template <auto Method, class T>
  static R CallMemberOn(void* target, A... args) {
    return std::invoke(Method, static_cast<T*>(target), std::forward<A>(args)...);
  }

  static R CallAt(void* self, A... args) {
    return (*static_cast<const Delegate*>(self))(std::forward<A>(args)...);
  }

  // The member functions that can be called as a function taking the object first:
  // exactly this signature, declared in the target's own class (no base to adjust to).
  template <class M>
  struct PlainForm {
    using Class = void;
  };
  template <class C>
  struct PlainForm<R (C::*)(A...)> {
    using Class = C;
    using Fn = R (*)(C*, A...);
  };
  template <class C>
  struct PlainForm<R (C::*)(A...) noexcept> : PlainForm<R (C::*)(A...)> {};
  template <class C>
  struct PlainForm<R (C::*)(A...) const> {
    using Class = C;
    using Fn = R (*)(const C*, A...);
  };
  template <class C>
  struct PlainForm<R (C::*)(A...) const noexcept> : PlainForm<R (C::*)(A...) const> {};

  // Whether `method` may be virtual: such a call must go through the object's
  // virtual table, which only the stub does.
  template <class C, class M>
  static bool MayBeVirtual(M method) noexcept {
    if constexpr (!std::is_polymorphic_v<C>) {
      return false;
    } else {
#if defined(__x86_64__) || defined(__i386__)
      // Itanium C++ ABI: a pointer to a virtual member function holds 1 plus its
      // virtual table offset where a non-virtual one holds the (even) function address.
      static_assert(sizeof(M) == 2 * sizeof(std::uintptr_t));
      std::uintptr_t words[2];
      std::memcpy(words, &method, sizeof words);
      return (words[0] & 1u) != 0;
#else
      (void)method;
      return true;
#endif
    }
  }

  template <auto Method, class T>
  static PlainFn PlainMember() noexcept {
#if defined(__GNUC__) && !defined(__clang__)
    // GCC names a non-virtual member function as a function that takes the object
    // as its first argument: one indirect call then goes straight into the listener.
    using Form = PlainForm<decltype(Method)>;
    if constexpr (std::is_same_v<typename Form::Class, std::remove_cv_t<T>>) {
      if (!MayBeVirtual<typename Form::Class>(Method)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wcast-function-type"
        constexpr auto method = Method;  // named here, so that the pragma applies
        // The object's pointer is passed the same way as void*.
        return reinterpret_cast<PlainFn>(typename Form::Fn(method));
#pragma GCC diagnostic pop
      }
    }
#endif
    return &CallMemberOn<Method, T>;
  }

  template <class D>
  static R CallOwned(const Delegate& d, A... args) {
    return (*static_cast<D*>(d.m_Owned.get()))(std::forward<A>(args)...);
  }

  template <class D>
  static R CallInline(const Delegate& d, A... args) {
    // Trivially copyable closures live in the delegate itself; copying the bytes
    // copies the closure.
    D* f = std::launder(reinterpret_cast<D*>(const_cast<unsigned char*>(d.m_Inline)));
    return (*f)(std::forward<A>(args)...);
  }

  Stub m_Stub = nullptr;
  FreeFn m_Free = nullptr;
  void* m_Target = nullptr;
  PlainFn m_Plain = nullptr;  // set for member functions: called with m_Target
  const void* m_Method = nullptr;  // identity of the function (see detail tags)
  bool m_HoldsState = false;
  alignas(void*) unsigned char m_Inline[2 * sizeof(void*)] = {};
  std::shared_ptr<void> m_Owned;  // state of a callable that does not fit inline
};

}  // namespace Corvane

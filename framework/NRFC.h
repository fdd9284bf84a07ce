#pragma once
// Marks member functions of an NObject class for invocation by id. A class lists
// its marked functions, and those it inherits, in a static NRFCMethods():
//
//   class Sample : public NObject {
//    public:
//     Sample() { RebuildMethodList(this); }
//     void Add(int amount);
//     static std::vector<NRFC::Method<Sample>> NRFCMethods() {
//       return {NRFC::Mark<&Sample::Add>(1)};
//     }
//   };
//
// Arguments arrive as std::any and must hold the parameter's exact type (after
// removing references and const). A function whose only parameter is
// std::span<const std::any> receives the caller's whole array.
#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Corvane {

struct NRFC {
  using Arguments = std::span<const std::any>;

  template <class Obj>
  struct Method {
    int32_t id;
    std::vector<std::type_index> parameters;
    bool takesArray;
    std::function<std::any(Obj&, Arguments)> call;
  };

  template <auto Fn>
  static auto Mark(int32_t rid) {
    return MakeMethod<Fn>(rid, Fn);
  }

 private:
  template <class T>
  using Plain = std::remove_cvref_t<T>;

  template <class A>
  static const Plain<A>& Argument(const std::any& value) {
    if (const auto* held = std::any_cast<Plain<A>>(&value)) return *held;
    throw std::bad_any_cast();
  }

  template <auto Fn, class Obj, class R, class... A, size_t... I>
  static std::any Invoke(Obj& obj, Arguments args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) throw std::invalid_argument("Parameter count mismatch.");
    if constexpr (std::is_void_v<R>) {
      (obj.*Fn)(Plain<A>(Argument<A>(args[I]))...);
      return {};
    } else {
      return std::any((obj.*Fn)(Plain<A>(Argument<A>(args[I]))...));
    }
  }

  template <auto Fn, class Obj, class R, class... A>
  static Method<Obj> Build(int32_t rid) {
    Method<Obj> method{rid, {std::type_index(typeid(Plain<A>))...}, false, {}};
    if constexpr (sizeof...(A) == 1 && (std::is_same_v<Plain<A>, Arguments> && ...)) {
      method.takesArray = true;
      method.call = [](Obj& obj, Arguments args) -> std::any {
        if constexpr (std::is_void_v<R>) {
          (obj.*Fn)(args);
          return {};
        } else {
          return std::any((obj.*Fn)(args));
        }
      };
    } else {
      method.call = [](Obj& obj, Arguments args) {
        return Invoke<Fn, Obj, R, A...>(obj, args, std::index_sequence_for<A...>{});
      };
    }
    return method;
  }

  template <auto Fn, class Obj, class R, class... A>
  static Method<Obj> MakeMethod(int32_t rid, R (Obj::*)(A...)) {
    return Build<Fn, Obj, R, A...>(rid);
  }
  template <auto Fn, class Obj, class R, class... A>
  static Method<Obj> MakeMethod(int32_t rid, R (Obj::*)(A...) const) {
    return Build<Fn, Obj, R, A...>(rid);
  }
};

}  // namespace Corvane

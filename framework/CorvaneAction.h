#pragma once
// The framework's callback types: CorvaneAction<T1..Tn> takes the arguments and
// returns nothing; CorvaneFunc<T1..Tn, TResult> returns its last type argument.
// Both are comparable delegates.
#include <tuple>
#include <utility>

#include "framework/Delegate.h"

namespace Corvane {

template <class... T>
using CorvaneAction = Delegate<void(T...)>;

namespace detail {
template <class Result, class Params>
struct FuncOf;
template <class Result, class... P>
struct FuncOf<Result, std::tuple<P...>> {
  using type = Delegate<Result(P...)>;
};
// Splits <T1..Tn, TResult> into the parameters and the result.
template <class... T>
struct SplitLast {
  static constexpr std::size_t N = sizeof...(T);
  using Result = std::tuple_element_t<N - 1, std::tuple<T...>>;
  template <std::size_t... I>
  static auto Params(std::index_sequence<I...>)
      -> std::tuple<std::tuple_element_t<I, std::tuple<T...>>...>;
  using type = typename FuncOf<Result, decltype(Params(std::make_index_sequence<N - 1>()))>::type;
};
}  // namespace detail

template <class... T>
using CorvaneFunc = typename detail::SplitLast<T...>::type;

}  // namespace Corvane

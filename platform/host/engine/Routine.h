#pragma once
// A routine: a C++20 coroutine that runs over several frames. Each step ends with
// a co_await of one wait instruction, which the RoutineRunner honours:
//
//   co_await Host::NextFrame{};             // next rendered frame, after its updates
//   co_await Host::WaitForSeconds{2.0f};    // seconds of scaled game time
//   co_await Host::WaitForSecondsRealtime{0.5f};
//   co_await Host::EndOfFrame{};            // end of this frame
//   co_await Host::WaitUntil{[&] { return done; }};
//   co_await SomeRoutine();                 // run it to its end, then go on
//   co_await Host::WaitRoutine{id};         // wait for a routine running elsewhere
//   co_await Host::CustomWait{code};        // a marker for code that steps routines itself
//
// A lambda coroutine reads its captures from the lambda object after every step:
// keep that object alive for the routine's life, or pass what it needs as
// parameters (which the coroutine frame copies).
//
// A routine does nothing until stepped; starting it on a runner runs its first step
// at once. Step() is public so that schedulers of their own can drive routines.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Host {

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct CustomWait {
  int code = 0;
};
// A routine started on a runner, by id; it reads as done once that routine ended
// or was stopped.
struct RoutineId {
  uint64_t value = 0;  // 0 for none
  bool operator==(const RoutineId&) const = default;
};
struct WaitRoutine {
  RoutineId id;
};

class Routine;

using WaitInstruction = std::variant<NextFrame, EndOfFrame, WaitForSeconds, WaitForSecondsRealtime,
                                     WaitUntil, CustomWait, WaitRoutine, std::unique_ptr<Routine>>;

class Routine {
 public:
  struct promise_type {
    std::optional<WaitInstruction> instruction;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class W>
    std::suspend_always await_transform(W&& wait) {
      using D = std::decay_t<W>;
      if constexpr (std::is_same_v<D, Routine>) {
        instruction.emplace(std::make_unique<Routine>(std::forward<W>(wait)));
      } else {
        instruction.emplace(std::forward<W>(wait));
      }
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_Handle); }
  bool Done() const { return !m_Handle || m_Handle.done(); }

  // Runs the routine to its next wait. Returns that wait, or nothing when the
  // routine has ended. An exception from the step ends the routine and is rethrown.
  std::optional<WaitInstruction> Step() {
    if (Done()) return std::nullopt;
    m_Handle.promise().instruction.reset();
    m_Handle.resume();
    if (auto error = std::exchange(m_Handle.promise().error, nullptr)) std::rethrow_exception(error);
    if (m_Handle.done()) return std::nullopt;
    return std::exchange(m_Handle.promise().instruction, std::nullopt);
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
  void Reset() {
    if (m_Handle) m_Handle.destroy();
    m_Handle = {};
  }
  std::coroutine_handle<promise_type> m_Handle;
};

}  // namespace Host

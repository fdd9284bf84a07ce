/*
 * Steps the routine by hand over an explicit stack of nested routines, so that one try block
 * covers a step at whatever depth. The routine on top runs until it yields a real wait, which goes
 * up to the caller; when it finishes, it is popped and its parent resumes.
 */
#include "app/async/Guarded.h"

#include <exception>
#include <optional>
#include <vector>

namespace GameMain::Async {

namespace {
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

Host::Routine Guarded(Host::Routine routine, std::function<void(const std::string&)> onError) {
  std::vector<Host::Routine> stack;
  stack.push_back(std::move(routine));
  while (!stack.empty()) {
    std::optional<Host::WaitInstruction> wait;
    try {
      wait = stack.back().Step();
    } catch (...) {
      const std::string what = Describe(std::current_exception());
      // Drops the parents as well: a child's error is not rethrown into the routine that awaited
      // it.
      stack.clear();
      if (onError) onError(what);
      co_return;
    }
    if (!wait) {
      stack.pop_back();
      continue;
    }
    if (auto* nested = std::get_if<std::unique_ptr<Host::Routine>>(&*wait)) {
      if (*nested && (*nested)->Valid()) stack.push_back(std::move(**nested));
      continue;  // a nested routine's first step runs at once
    }
    co_await std::move(*wait);
  }
}

}  // namespace GameMain::Async

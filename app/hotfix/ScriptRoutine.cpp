/*
 * Lets a Lua function run as a host routine and gives scripts the wait values that the routine
 * understands. ScheduleWorkItem wraps the function in a coroutine and queues Run with it; Run
 * resumes the coroutine, looks at what it yielded and awaits the matching host wait before the
 * next resume. The wait statics only build a value: nothing waits until the coroutine yields it.
 */
#include "app/hotfix/ScriptRoutine.h"

#include <variant>

#include "app/async/WorkScheduler.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptObject.h"

namespace GameMain {

using Corvane::Script::ObjectRef;
using Corvane::Script::ScriptCall;
using Corvane::Script::ScriptCoroutine;

namespace {

const char* const kWait = "WorkScheduler.Wait";

// What a script routine yields to wait longer than one frame.
struct ScriptWait {
  enum class Kind { Frames, Seconds } kind;
  double amount;
};

// Null for a yield that is not one of these waits, which Run then treats as one frame. The class
// key is compared before the cast because Get returns an untyped pointer.
const ScriptWait* WaitOf(const Corvane::Script::Value& v) {
  const auto* ref = std::get_if<ObjectRef>(&v);
  if (ref == nullptr || ref->Class() != kWait) return nullptr;
  return static_cast<const ScriptWait*>(ref->Get(Corvane::Script::Access::Read));
}

}  // namespace

Host::Routine ScriptRoutine::Run(std::shared_ptr<ScriptCoroutine> co) {
  while (true) {
    ScriptCoroutine::Step step = co->Resume();
    // Any status but Yielded ends the routine, so co is not resumed again.
    if (step.status != ScriptCoroutine::Status::Yielded) co_return;
    if (const ScriptWait* wait = WaitOf(step.yielded)) {
      if (wait->kind == ScriptWait::Kind::Frames) {
        co_await Async::WorkScheduler::WaitForFrames(static_cast<unsigned>(wait->amount));
      } else {
        co_await Async::WorkScheduler::WaitForSeconds(static_cast<float>(wait->amount));
      }
    } else {
      co_await Host::NextFrame{};
    }
  }
}

void ScriptRoutine::Register(Corvane::Script::ScriptHost& host) {
  using Async::WorkScheduler;
  host.DefineClass(kWait, "WaitInstruction").SetText([](void* p) {
    const auto* w = static_cast<const ScriptWait*>(p);
    return std::to_string(w->amount) + (w->kind == ScriptWait::Kind::Frames ? " frames" : " seconds");
  });
  host.DefineClass("WorkScheduler", "WorkScheduler")
      .Method<WorkScheduler>("ScheduleWorkItem", [](ScriptCall& c, WorkScheduler& scheduler) {
        const std::string name = c.String(0);
        auto fn = c.Function(1);
        auto co = std::make_shared<ScriptCoroutine>(c.Host(), *fn, "work item '" + name + "'");
        scheduler.ScheduleWorkItem(name, Run(std::move(co)));
        return 0;
      });
  host.AddStatic("WorkScheduler", "Instance", [](ScriptCall& c) {
    return c.Push(ObjectRef::Resolve("WorkScheduler", [] { return static_cast<void*>(WorkScheduler::Instance()); }));
  });
  host.AddStatic("WorkScheduler", "WaitForFrames", [](ScriptCall& c) {
    const int64_t n = c.Integer(0);
    // The bounds keep the cast to unsigned in Run within range.
    if (n < 0 || n > 1'000'000) c.Fail("the frame count " + std::to_string(n) + " is out of range");
    return c.Push(ObjectRef::Own(kWait, std::make_shared<ScriptWait>(ScriptWait{ScriptWait::Kind::Frames, double(n)})));
  });
  host.AddStatic("WorkScheduler", "WaitForSeconds", [](ScriptCall& c) {
    const double s = c.Number(0);
    // Written as !(s >= 0) so that NaN fails too; a test for s < 0 would let it through.
    if (!(s >= 0) || s > 1e7) c.Fail("the wait of " + std::to_string(s) + " seconds is out of range");
    return c.Push(ObjectRef::Own(kWait, std::make_shared<ScriptWait>(ScriptWait{ScriptWait::Kind::Seconds, s})));
  });
}

}  // namespace GameMain

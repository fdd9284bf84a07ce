#pragma once
// What the shell's procedures need from the layers above them (the UI's windows,
// the hot-fix module) and from the program, set once by the program's start-up
// wiring and read by the procedures. Everything here may be left unset: a
// procedure then goes without (no windows, events dropped).
#include <functional>
#include <string>

#include "app/ProcedureBase.h"
#include "lockstep/IHotFixEventSink.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {
class IAndroidActivity;
}

namespace GameMain {

// The loading window as the loading procedure uses it; the UI's Loading_Window
// implements it.
class ILoading_Window {
 public:
  virtual ~ILoading_Window() = default;
  virtual void SetProgress(float progress) = 0;
};

struct ShellSeams {
  // Makes, adds and changes to the login procedure; Procedure_Setting's enter step
  // calls it. Unset, the setting procedure stays current.
  std::function<void(ProcedureOwner& fsm)> enterLogin;
  // The packaged files of the app (the phone's activity); unset, the SDK manager's.
  Corvane::IAndroidActivity* packagedFiles = nullptr;
  // The worlds' windows, hot-fix events and presentation host of the matches the
  // game procedures play; none: no windows, events dropped, the client's host.
  Corvane::IWorldWindows* worldWindows = nullptr;
  Corvane::IHotFixEventSink* hotFixSink = nullptr;
  Corvane::IWorldHost* worldHost = nullptr;
  // The loading window (Login/Loading_Window on the pop-up layer) and its removal.
  std::function<ILoading_Window*()> createLoadingWindow;
  std::function<void(ILoading_Window*)> destroyLoadingWindow;
  // Each start-up step as it begins and ends, for programs that print their road.
  std::function<void(const std::string& step)> onStep;
  // Each procedure the machine changes to, by class name.
  std::function<void(const std::string& procedure)> onProcedure;

  static ShellSeams& Current();
  // Back to nothing set (tests).
  static void Reset() { Current() = ShellSeams{}; }
};

inline ShellSeams& ShellSeams::Current() {
  static ShellSeams seams;
  return seams;
}

inline void ReportStep(const std::string& step) {
  if (ShellSeams::Current().onStep) ShellSeams::Current().onStep(step);
}

inline void ReportProcedure(const std::string& procedure) {
  if (ShellSeams::Current().onProcedure) ShellSeams::Current().onProcedure(procedure);
}

}  // namespace GameMain

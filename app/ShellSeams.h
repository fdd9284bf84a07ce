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

// The login procedure's windows; the UI's LoginWindows implements them. The
// procedure makes the login and loading windows on enter and keeps using the same
// ones; the calls name what the procedure does with each.
class ILoginWindows {
 public:
  virtual ~ILoginWindows() = default;
  // Login/Login_Window on the Normal layer (200), from its built-in resource.
  virtual void CreateLoginWindow() = 0;
  // The shared login window, opened again on Normal.
  virtual void OpenLoginWindow() = 0;
  virtual void SetStartGoShow(bool show) = 0;
  // Login/Loading_Window on the TopBar layer (300), from its built-in resource.
  virtual void CreateLoadingWindow() = 0;
  // The shared loading window, opened again on Normal (the one made before is reused).
  virtual void OpenLoadingWindow() = 0;
  virtual void SetLoadingActive(bool active) = 0;
  virtual void ResetPercent() = 0;
  virtual void SetDesText(int textId) = 0;
  // Tweens the bar towards target over seconds.
  virtual void SetPercent_Action(float target, float seconds) = 0;
  // The bar is at 1.
  virtual bool HasFinish() = 0;
  virtual void CloseLoadingWindow() = 0;
  // Login/PromptUpdate_Window on TopBar, from its built-in resource.
  virtual void CreatePromptUpdateWindow() = 0;
  // The network alert, as the shared instance on TopBar.
  virtual void OpenNetAlert() = 0;

  // No windows: every call does nothing and the bar counts as full.
  static ILoginWindows& None();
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
  // The login procedure's windows; none: it goes without (see ILoginWindows::None).
  ILoginWindows* loginWindows = nullptr;
  // Each start-up step as it begins and ends, for programs that print their road.
  std::function<void(const std::string& step)> onStep;
  // Each procedure the machine changes to, by class name.
  std::function<void(const std::string& procedure)> onProcedure;

  static ShellSeams& Current();
  // Back to nothing set (tests).
  static void Reset() { Current() = ShellSeams{}; }
};

inline ILoginWindows& ILoginWindows::None() {
  struct NoWindows final : ILoginWindows {
    void CreateLoginWindow() override {}
    void OpenLoginWindow() override {}
    void SetStartGoShow(bool) override {}
    void CreateLoadingWindow() override {}
    void OpenLoadingWindow() override {}
    void SetLoadingActive(bool) override {}
    void ResetPercent() override {}
    void SetDesText(int) override {}
    void SetPercent_Action(float, float) override {}
    bool HasFinish() override { return true; }
    void CloseLoadingWindow() override {}
    void CreatePromptUpdateWindow() override {}
    void OpenNetAlert() override {}
  };
  static NoWindows none;
  return none;
}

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

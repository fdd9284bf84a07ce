/*
 * Each double turns a call into one line of text, so the order and arguments of what a world did
 * to its windows can be compared with expected strings. RecordingWindows owns the log and builds
 * the doubles once, handing them a reference to it. Worlds reach a window by name, through
 * OpenInstanceUIWindow or GetUI, and the player panels through the GetPyUI of their window. The
 * panels write to the same log under names of their own, so calls on windows and panels stay in
 * one sequence.
 */
#pragma once
// Recording doubles of the windows worlds use: one shared instance per window
// class, every call written to one log as "<class>.<call> <arguments>".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lockstep/WorldBase.h"
#include "lockstep/windows/ICowboyUI_Guild_Window.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "lockstep/windows/IInGamePing_Window.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "lockstep/windows/IPelloc_Guild_Window.h"
#include "lockstep/windows/IPingPongUI_Window.h"
#include "lockstep/windows/IRiverCrossingUI_Window.h"
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane::Testing {

using WindowLog = std::vector<std::string>;

inline std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// A world as the log names it.
inline std::string Named(const WorldBase* world) { return world != nullptr ? "world" : "none"; }

// Holds the log by reference, so the log must outlive the recorder. The doubles are classes that
// name this base without an access word, so they inherit it privately and its members stay out of
// their public interface.
struct Recorder {
  Recorder(WindowLog& log, std::string name) : log(log), name(std::move(name)) {}
  void Note(const std::string& call) const { log.push_back(name + "." + call); }
  WindowLog& log;
  std::string name;
};

// The inherited constructor takes the log and a name, which lets the owning window fill its panel
// array from braces and tell the two panels apart in the log.
class RecordingCowboyPlayerUI : public ICowboyPlayerUI, Recorder {
 public:
  using Recorder::Recorder;
  void SetGyd(const GamePlayerData& d) override { Note("SetGyd " + std::to_string(d.id())); }
  void SetLerpXieTiao(int health, float s) override { Note("SetLerpXieTiao " + std::to_string(health) + " " + Num(s)); }
  void SetXieTiao(int health) override { Note("SetXieTiao " + std::to_string(health)); }
};

class RecordingCowboyUI : public ICowboyUI_Window, Recorder {
 public:
  explicit RecordingCowboyUI(WindowLog& log)
      : Recorder(log, "CowboyUI_Window"), m_Panels{{log, "CowboyPlayerUI0"}, {log, "CowboyPlayerUI1"}} {}
  void SetTime(float s) override { Note("SetTime " + Num(s)); }
  void HideBullet() override { Note("HideBullet"); }
  void ShowBullet() override { Note("ShowBullet"); }
  void Alert_Click() override { Note("Alert_Click"); }
  // Lookups are not logged. An index other than 0 or 1 gives null, and the pointer is into this
  // window, so it lasts as long as the window object does.
  ICowboyPlayerUI* GetPyUI(int i) override { return i == 0 || i == 1 ? &m_Panels[i] : nullptr; }

 private:
  RecordingCowboyPlayerUI m_Panels[2];
};

class RecordingPellocPlayerUI : public IPellocPlayerUI, Recorder {
 public:
  using Recorder::Recorder;
  void SetGyd(const GamePlayerData& d) override { Note("SetGyd " + std::to_string(d.id())); }
  void SetLerpKills(int count, float s) override { Note("SetLerpKills " + std::to_string(count) + " " + Num(s)); }
  void SetKills(int count) override { Note("SetKills " + std::to_string(count)); }
};

class RecordingPellocUI : public IPellocUI_Window, Recorder {
 public:
  explicit RecordingPellocUI(WindowLog& log)
      : Recorder(log, "PellocUI_Window"), m_Panels{{log, "PellocPlayerUI0"}, {log, "PellocPlayerUI1"}} {}
  // Only whether a world was given is written, since a pointer's value could differ between runs.
  void SetWorld_Pelloc(WorldBase* w) override { Note("SetWorld_Pelloc " + Named(w)); }
  void SetTime(float s) override { Note("SetTime " + Num(s)); }
  void SetEnergy(int e) override { Note("SetEnergy " + std::to_string(e)); }
  void Alert_Ack() override { Note("Alert_Ack"); }
  IPellocPlayerUI* GetPyUI(int i) override { return i == 0 || i == 1 ? &m_Panels[i] : nullptr; }

 private:
  RecordingPellocPlayerUI m_Panels[2];
};

class RecordingPingPongUI : public IPingPongUI_Window, Recorder {
 public:
  explicit RecordingPingPongUI(WindowLog& log) : Recorder(log, "PingPongUI_Window") {}
  void SetGpd(const GamePlayerData& d) override { Note("SetGpd " + std::to_string(d.id())); }
};

class RecordingRiverCrossingUI : public IRiverCrossingUI_Window, Recorder {
 public:
  explicit RecordingRiverCrossingUI(WindowLog& log) : Recorder(log, "RiverCrossingUI_Window") {}
  void SetData(int slot, const GamePlayerData& d) override {
    Note("SetData " + std::to_string(slot) + " " + std::to_string(d.id()));
  }
  void ReduceLife(int slot) override { Note("ReduceLife " + std::to_string(slot)); }
};

// Adds no calls to the log and takes no log, which is why it is built by hand in the constructor
// of RecordingWindows and not through Make.
class RecordingPing : public IInGamePing_Window {};

class RecordingPellocGuide : public IPelloc_Guild_Window, Recorder {
 public:
  explicit RecordingPellocGuide(WindowLog& log) : Recorder(log, "Pelloc_Guild_Window") {}
  void StartGuild() override { Note("StartGuild"); }
  void SetWorld_Pelloc(WorldBase* w) override { Note("SetWorld_Pelloc " + Named(w)); }
};

class RecordingCowboyGuide : public ICowboyUI_Guild_Window, Recorder {
 public:
  explicit RecordingCowboyGuide(WindowLog& log) : Recorder(log, "CowboyUI_Guild_Window") {}
  void StartGuild() override { Note("StartGuild"); }
  void SetWorld_Cowboy_Guide(WorldBase* w) override { Note("SetWorld_Cowboy_Guide " + Named(w)); }
};

// The window manager: every known class has its window; opening, closing and
// destroying are logged as "open <class> <layer>", "close <class>", "destroy
// <class>". A destroyed window is not found until it is opened again.
class RecordingWindows : public IWorldWindows {
 public:
  // Declared before m_Windows, so it is destroyed after the doubles that refer to it.
  WindowLog log;

  // Slots start with live false: a window exists from here on, but GetUI does not return it before
  // it has been opened.
  RecordingWindows() {
    Make<RecordingCowboyUI>();
    Make<RecordingPellocUI>();
    Make<RecordingPingPongUI>();
    Make<RecordingRiverCrossingUI>();
    m_Windows[std::string(IInGamePing_Window::ClassName)].window = std::make_unique<RecordingPing>();
    Make<RecordingPellocGuide>();
    Make<RecordingCowboyGuide>();
  }

  // The call is logged before the lookup, so a request for an unknown name leaves its line too and
  // then returns null. Opening a name again returns the same object.
  IWorldWindow* OpenInstanceUIWindow(std::string_view name, int uiType) override {
    log.push_back("open " + std::string(name) + " " + std::to_string(uiType));
    Slot* slot = Find(name);
    if (slot == nullptr) return nullptr;
    slot->live = true;
    return slot->window.get();
  }
  // Closing leaves the slot live, so GetUI still finds a closed window.
  void CloseUIWindow(std::string_view name) override { log.push_back("close " + std::string(name)); }
  // Only the flag is cleared. The object stays, so pointers a world took earlier remain valid and
  // their calls are still logged.
  void DestroyUI(std::string_view name) override {
    log.push_back("destroy " + std::string(name));
    if (Slot* slot = Find(name)) slot->live = false;
  }
  IWorldWindow* GetUI(std::string_view name) override {
    Slot* slot = Find(name);
    return slot != nullptr && slot->live ? slot->window.get() : nullptr;
  }

 private:
  struct Slot {
    std::unique_ptr<IWorldWindow> window;
    bool live = false;
  };
  // Files the double under T::ClassName, the key that OpenInstanceUIWindow, DestroyUI and GetUI
  // must be given to reach it.
  template <class T>
  void Make() {
    m_Windows[std::string(T::ClassName)].window = std::make_unique<T>(log);
  }
  Slot* Find(std::string_view name) {
    // Uses find and not operator[], which would add an empty slot for an unknown name.
    auto it = m_Windows.find(std::string(name));
    return it == m_Windows.end() ? nullptr : &it->second;
  }

  std::map<std::string, Slot> m_Windows;
};

}  // namespace Corvane::Testing

#pragma once
// The trigger and pool workbench: a scheduler of its own, the allocation-free text,
// a few lists, and key and button actions that fetch, recycle and fill pooled
// commands on the main thread or from a pool task. Each action returns what it did
// as a line of text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/NoGcString.h"
#include "lockstep/TimeTriggerRoot.h"
#include "platform/host/tween/Tween.h"

namespace Corvane::Scenes {

class TestDt {
 public:
  static constexpr std::size_t Capacity = 1024;
  // The script host's static-method call "Update2", as a plain callable until the
  // hot-fix host can bind one.
  using StaticMethod = std::function<void()>;

  // The scene's start.
  void Start();
  // One rendered frame: a scheduler pass, then the text rebuilt as "100ms".
  void Update(float seconds);

  // Keys S, K, J and H.
  std::string KeyS();
  std::string KeyK();
  std::string KeyJ();
  std::string KeyH();
  // Buttons "Test", the second (empty) one, "StartFmTg", "StartTmTg", "StartFmAy".
  std::string Test();
  std::string Button2() { return "nothing"; }
  std::string StartFmTg();
  std::string StartTmTg();
  std::string StartFmAy() { return "nothing"; }

  static void Update2() {}
  void HandFm(const TriggerFire& fire);

  const std::string& Text() const { return m_noGcString->ToString(); }
  int FramesFired() const { return m_FramesFired; }
  int TimesFired() const { return m_TimesFired; }
  bool Found111() const { return m_Found111; }
  std::size_t Ls_I4() const { return m_Ls_I4.size(); }
  // The main camera's shake, made at the start and kept for a later play; none when
  // the scene has no main camera.
  const Host::Tween* Shake() const { return m_Tweener_Shake.get(); }

 private:
  std::unique_ptr<TimeTriggerRoot<TestDt>> m_triggerRoot;
  TriggerAction m_HandFm_Cache;
  TriggerAction m_HandAct_Cache;
  StaticMethod m_Update;
  std::unique_ptr<GameMain::NoGcString> m_noGcString;
  std::unique_ptr<Host::Tween> m_Tweener_Shake;
  std::vector<std::string> m_Ls_Str;
  std::vector<int> m_Ls_V3;
  std::vector<int> m_Ls_I4;
  std::function<bool(const std::string&)> m_Find_Str_Act_Cache;
  bool m_Found111 = false;
  int m_FramesFired = 0;
  int m_TimesFired = 0;
};

}  // namespace Corvane::Scenes

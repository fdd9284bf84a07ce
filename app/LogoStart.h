#pragma once
// The logo scene's scripts, before the entry component exists. LogoStart brings in
// the main scene "1" additively, waits 2 s of game time, then each frame either
// logs the load's progress or, once the load has finished, unloads the scene
// "Logo". GameMainEntryComponent2 shows a notice sprite that fades in over 0.3 s,
// is held for 2 s and fades out over 0.3 s; the object stays, transparent.
#include <memory>
#include <string>
#include <vector>

#include "platform/host/engine/Routine.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"

namespace GameMain {

class LogoStart : public Host::Component {
 public:
  static constexpr const char* MainScene = "1";
  static constexpr const char* LogoScene = "Logo";
  static constexpr float Wait = 2.0f;

 protected:
  void Start() override;

 private:
  Host::Routine StartNewScene();
};

class GameMainEntryComponent2 : public Host::Component {
 public:
  static constexpr float TLogo_Display = 2.0f;
  Host::SpriteRenderer* Sp_Logo() const { return m_Sp_Logo.Get(); }

 protected:
  void Awake() override;

 private:
  std::vector<std::string> m_Ls_Logos;
  Host::Handle<Host::SpriteRenderer> m_Sp_Logo;
};

}  // namespace GameMain

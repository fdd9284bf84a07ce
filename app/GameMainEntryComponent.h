#pragma once
// The one host-attached object through which the host drives the client: it
// applies its start-up settings when its object becomes active, calls the module
// registry every rendered frame, passes pause, focus and quit on, and starts the
// procedure machine at the logo procedure.
//
// Its settings are those of its scene object: the scene that carries it sets them
// (SetSettings) while the object is still inactive, and they are applied when it
// becomes active.
#include <functional>

#include "app/EntrySettings.h"
#include "framework/Singleton.h"
#include "services/download/PackageConfig.h"
#include "services/resources/Asset_Mode.h"

namespace GameMain {

class GameMainEntryComponent : public Corvane::Singleton<GameMainEntryComponent> {
 public:
  static constexpr float DefaultDpi = 96.0f;
  using ApplicationVoidCallback = std::function<void()>;
  using ApplicationBoolCallback = std::function<void(bool)>;

  // Hooks for code installed later (none by default); exceptions from them are
  // swallowed.
  static inline ApplicationVoidCallback s_OnApplicationQuit;
  static inline ApplicationBoolCallback s_OnApplicationPause;
  static inline ApplicationBoolCallback s_OnApplicationFocus;

  void SetSettings(const EntrySettings& settings);
  const EntrySettings& Settings() const { return m_Settings; }

  const Corvane::PackageConfig& PackageConfig() const { return m_PackageConfig; }
  void PackageConfig(Corvane::PackageConfig config) { m_PackageConfig = std::move(config); }
  Corvane::Asset_Mode Asset_Mode() const { return m_Asset_Mode; }
  // For tests and tools that load from the built-in resources.
  void SetAsset_Mode(Corvane::Asset_Mode mode) { m_Asset_Mode = mode; }
  float GameSpeed() const { return m_GameSpeed; }
  void GameSpeed(float speed);
  bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
  bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }
  bool RunInBackground() const { return m_RunInBackground; }
  void RunInBackground(bool run);
  bool NeverSleep() const { return m_NeverSleep; }
  void NeverSleep(bool never);
  bool Enable_Log() const { return m_Enable_Log; }
  void Enable_Log(bool enable) { m_Enable_Log = enable; }
  const std::string& FtpUrl() const { return m_FtpUrl; }
  const std::string& FtpConfig() const { return m_FtpConfig; }

  void PauseGame();
  void ResumeGame();
  void ResetNormalGameSpeed();
  // Shuts the registry down and destroys the component's object.
  void Shutdown();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void ApplySleep();

  EntrySettings m_Settings;
  std::string m_GameVersion;
  float m_GameSpeed = 1.0f;
  float m_GameSpeedBeforePause = 1.0f;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
  bool m_Enable_Log = false;
  std::string m_FtpUrl;
  std::string m_FtpConfig;
  Corvane::Asset_Mode m_Asset_Mode = Corvane::Asset_Mode::Resources;
  Corvane::PackageConfig m_PackageConfig;
  bool m_ShutDown = false;
};

}  // namespace GameMain

/*
 * Carries the scene's settings to the host engine and drives the module registry from the host's
 * callbacks. SetSettings has to run before Awake, which applies the stored values, registers the
 * component and starts the procedure machine. From then on Update ticks the registry, and the
 * speed, background and sleep setters change the field and the engine together. Quitting leads to
 * Shutdown, which does its work once.
 */
#include "app/GameMainEntryComponent.h"

#include "app/GameMainEntry.h"
#include "app/ProcedureManager.h"
#include "app/Procedure_Logo.h"
#include "framework/Utility.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"

namespace GameMain {

namespace {
constexpr int kSleepNever = -1;
constexpr int kSleepSystem = -2;
// A hook that throws must not end the host's callback: on quit, Shutdown still has to run after
// it.
template <class F>
void Swallowed(F&& call) {
  try {
    call();
  } catch (...) {
  }
}
}  // namespace

void GameMainEntryComponent::SetSettings(const EntrySettings& settings) {
  m_Settings = settings;
  m_FtpUrl = settings.FtpUrl;
  m_FtpConfig = settings.FtpConfig;
  m_Enable_Log = settings.Enable_Log;
  // Negative speeds become 0, which counts as paused: -2 is stored as 0.
  m_GameSpeed = settings.GameSpeed < 0.0f ? 0.0f : settings.GameSpeed;
  m_RunInBackground = settings.RunInBackground;
  m_NeverSleep = settings.NeverSleep;
}

void GameMainEntryComponent::Awake() {
  Host::Engine& engine = Host::Engine::Current();
  const float dpi = engine.GetDisplay().Dpi();
  Corvane::Utility::Converter::ScreenDpi(dpi > 0.0f ? dpi : DefaultDpi);
  engine.GetTime().SetTimeScale(m_GameSpeed);
  engine.App().SetRunInBackground(m_RunInBackground);
  ApplySleep();
  GetGameObject().DontDestroyOnLoad();
  GameMainEntry::GameMainEntryComponent(this);
  // No separator is added, so the configured address has to end in a slash. m_Settings keeps it
  // without the suffix.
  m_FtpUrl += "Android/";
  ProcedureManager& pm = *GameMainEntry::GetModule<ProcedureManager>();
  m_Asset_Mode = Corvane::Asset_Mode::AssetBundle;
  pm.Fsm().CreateFsmState(std::make_shared<Procedure_Logo>());
  pm.Fsm().Start(&Corvane::ClassOf<Procedure_Logo>());
}

void GameMainEntryComponent::Update() {
  Host::Time& time = Host::Engine::Current().GetTime();
  GameMainEntry::Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void GameMainEntryComponent::OnApplicationPause(bool paused) {
  if (s_OnApplicationPause) Swallowed([&] { s_OnApplicationPause(paused); });
}

void GameMainEntryComponent::OnApplicationFocus(bool focused) {
  if (s_OnApplicationFocus) Swallowed([&] { s_OnApplicationFocus(focused); });
}

void GameMainEntryComponent::OnApplicationQuit() {
  if (s_OnApplicationQuit) Swallowed([&] { s_OnApplicationQuit(); });
  Shutdown();
}

void GameMainEntryComponent::OnDestroy() {
  // Another instance being destroyed must not clear the registered one.
  if (GameMainEntry::GameMainEntryComponent() == this) GameMainEntry::GameMainEntryComponent(nullptr);
}

void GameMainEntryComponent::Shutdown() {
  if (m_ShutDown) return;
  // Set before the calls below, so a module that leads back here returns at once.
  m_ShutDown = true;
  GameMainEntry::Shutdown();
  GetGameObject().Graph().Destroy(GetGameObject());
}

void GameMainEntryComponent::GameSpeed(float speed) {
  m_GameSpeed = speed < 0.0f ? 0.0f : speed;
  Host::Engine::Current().GetTime().SetTimeScale(m_GameSpeed);
}

void GameMainEntryComponent::RunInBackground(bool run) {
  m_RunInBackground = run;
  Host::Engine::Current().App().SetRunInBackground(run);
}

void GameMainEntryComponent::NeverSleep(bool never) {
  m_NeverSleep = never;
  ApplySleep();
}

void GameMainEntryComponent::ApplySleep() {
  Host::Engine::Current().App().SetSleepTimeout(m_NeverSleep ? kSleepNever : kSleepSystem);
}

void GameMainEntryComponent::PauseGame() {
  // At speed 2 the first pause saves 2 and sets 0; a second returns here, so the saved 2 is not
  // replaced by 0.
  if (m_GameSpeed <= 0.0f) return;
  m_GameSpeedBeforePause = m_GameSpeed;
  GameSpeed(0.0f);
}

void GameMainEntryComponent::ResumeGame() {
  if (m_GameSpeed > 0.0f) return;
  GameSpeed(m_GameSpeedBeforePause);
}

void GameMainEntryComponent::ResetNormalGameSpeed() {
  if (m_GameSpeed != 1.0f) GameSpeed(1.0f);
}

}  // namespace GameMain

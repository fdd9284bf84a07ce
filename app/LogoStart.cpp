/*
 * Runs the logo scene with two independent components: one swaps the scenes in a routine, the
 * other fades a notice sprite with a tween sequence. They share no state and do not wait for each
 * other. The fade lasts 0.3 + 2 + 0.3 = 2.6 s, longer than the routine's 2 s wait, so the unload
 * can begin while the fade is still running.
 */
#include "app/LogoStart.h"

#include "app/async/WorkScheduler.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/assets/Sprite.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/tween/TweenManager.h"
#include "services/GameConstant.h"

namespace GameMain {

namespace {
// The constants' transparent white as the host's colour.
Host::Color Alpha0() {
  const auto& c = Corvane::GameConstant::Instance().COLOR_Alapha0;
  return Host::Color(c.r, c.g, c.b, c.a);
}
}  // namespace

void LogoStart::Start() { Host::Engine::Current().Routines().Start(StartNewScene(), this); }

Host::Routine LogoStart::StartNewScene() {
  Host::SceneGraph& graph = GetGameObject().Graph();
  // Started before the wait, so loading and waiting overlap; the wait is a minimum, and a slower
  // load extends it.
  std::shared_ptr<Host::AsyncOperation> load = graph.LoadSceneAsync(MainScene, Host::LoadSceneMode::Additive);
  co_await Host::WaitForSeconds{Wait};
  while (true) {
    if (load->IsDone()) {
      Host::LogConsole::Instance().Write(Host::LogType::Message, "StartNewScene:finish");
      graph.UnloadSceneAsync(LogoScene);
      co_await Host::NextFrame{};
      co_return;
    }
    Host::LogConsole::Instance().Write(Host::LogType::Message, "StartNewScene" + std::to_string(load->Progress()));
    co_await Host::NextFrame{};
  }
}

void GameMainEntryComponent2::Awake() {
  m_Ls_Logos.push_back("Logo/jiankang");
  auto logo = Host::Resources::Load<Host::GameObjectTemplate>("Logo/Sp_Logo");
  // Without the template there is no notice, but the scene swap goes on.
  if (!logo) return;
  Host::GameObject& object = logo->Instantiate(nullptr);
  m_Sp_Logo = object.GetComponent<Host::SpriteRenderer>();
  if (!m_Sp_Logo.Get()) m_Sp_Logo = &object.AddComponent<Host::SpriteRenderer>();
  Host::SpriteRenderer& renderer = *m_Sp_Logo.Get();
  const Host::Color clear = Alpha0();
  // Made transparent before it gets its sprite, so the notice does not show at full strength ahead
  // of the fade.
  renderer.SetColor(clear);
  renderer.SetSprite(Host::Resources::Load<Host::Sprite>(m_Ls_Logos.front()));
  // The sequence outlives this call and may outlive the renderer, so the closures hold a handle:
  // once the renderer is gone, get gives a default colour and set does nothing.
  Host::Handle<Host::SpriteRenderer> handle(&renderer);
  auto get = [handle] { return handle.Get() ? handle.Get()->GetColor() : Host::Color(); };
  auto set = [handle](Host::Color c) {
    if (auto* r = handle.Get()) r->SetColor(c);
  };
  auto sequence = std::make_unique<Host::Sequence>();
  sequence->Append(Host::TweenManager::MakeTo<Host::Color>(get, set, Host::Color(1, 1, 1, 1), 0.3f, &renderer));
  sequence->AppendInterval(TLogo_Display);
  sequence->Append(Host::TweenManager::MakeTo<Host::Color>(get, set, clear, 0.3f, &renderer));
  sequence->SetTarget(&renderer);
  sequence->OnComplete([] {});
  Host::Engine::Current().Tweens().Add(std::move(sequence));
}

}  // namespace GameMain

/*
 * Shows a logo while the start-up tasks run and moves on when both are through. Two flags join the
 * halves: the end of the fade-in sequence sets m_bLogoLoad, the task tree's finish callback sets
 * m_bSettingLoad, and OnUpdate starts the fade-out once it sees both. The end of the fade-out
 * calls HandOver, which changes the state and removes this procedure.
 */
#include "app/Procedure_Logo.h"

#include "app/ShellSeams.h"
#include "app/Procedure_Main.h"
#include "app/Procedure_Setting.h"
#include "app/async/WorkScheduler.h"
#include "framework/CorvaneException.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/assets/Sprite.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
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

namespace {
std::unique_ptr<Host::Tween> FadeTo(Host::SpriteRenderer& renderer, Host::Color end, float seconds) {
  // The tween works through a handle, so a renderer destroyed in mid-fade is seen as null: the
  // getter then gives a default colour and the setter does nothing.
  Host::Handle<Host::SpriteRenderer> handle(&renderer);
  return Host::TweenManager::MakeTo<Host::Color>(
      [handle] { return handle.Get() ? handle.Get()->GetColor() : Host::Color(); },
      [handle](Host::Color c) {
        if (auto* r = handle.Get()) r->SetColor(c);
      },
      end, seconds, &renderer);
}
}  // namespace

Procedure_Logo::Procedure_Logo() = default;
Procedure_Logo::~Procedure_Logo() = default;

const std::shared_ptr<Procedure_Setting>& Procedure_Logo::Pd_Setting() {
  // Made on first use and kept, so HandOver adds the same object whose task tree ran under the
  // logo.
  if (!m_Pd_Setting) m_Pd_Setting = std::make_shared<Procedure_Setting>();
  return m_Pd_Setting;
}

void Procedure_Logo::OnEnter(ProcedureOwner* fsm) {
  m_Ls_Logos.push_back("local_pic/jiankang");
  m_bLogoLoad = false;
  m_bSettingLoad = false;
  auto logo = Host::Resources::Load<Host::GameObjectTemplate>(LogoTemplate);
  if (!logo) throw Corvane::CorvaneException(std::string("no built-in resource ") + LogoTemplate);
  Host::GameObject& object = logo->Instantiate(nullptr);
  // The logo scene is unloaded while the logo still shows: the procedure owns the
  // object and destroys it itself.
  object.DontDestroyOnLoad();
  m_Sp_Logo = object.GetComponent<Host::SpriteRenderer>();
  // A template without a renderer is given one, which lets LogoAppear dereference the handle
  // unchecked.
  if (!m_Sp_Logo.Get()) m_Sp_Logo = &object.AddComponent<Host::SpriteRenderer>();
  LogoAppear(m_Ls_Logos.front(), TLogo_Display);
  Async::UTaskSequence& tree = Pd_Setting()->UTaskSequence();
  // Set before the routine starts, so the finish is not missed however soon the tree ends.
  tree.Act_Finish([this](Async::UTask&) {
    m_bSettingLoad = true;
    ReportStep("start-up: task tree finished");
  });
  ReportStep("logo: shown; start-up task tree started");
  Async::WorkScheduler::Instance()->StartRoutine(tree.TaskDo());
  ProcedureBase::OnEnter(fsm);
}

void Procedure_Logo::LogoAppear(const std::string& spritePath, float hold) {
  Host::SpriteRenderer& renderer = *m_Sp_Logo.Get();
  // Made transparent before the sprite is set, so the picture does not flash at full strength
  // ahead of the fade.
  renderer.SetColor(Alpha0());
  renderer.SetSprite(Host::Resources::Load<Host::Sprite>(spritePath));
  auto sequence = std::make_unique<Host::Sequence>();
  // With the class's constants this runs 2.3 s, 0.3 s of fade and 2 s of hold, and m_bLogoLoad is
  // set only at its end.
  sequence->Append(FadeTo(renderer, Host::Color(1, 1, 1, 1), FadeSeconds));
  sequence->AppendInterval(hold);
  sequence->SetTarget(&renderer);
  sequence->OnComplete([this] {
    m_bLogoLoad = true;
    ReportStep("logo: held");
  });
  Host::Engine::Current().Tweens().Add(std::move(sequence));
}

void Procedure_Logo::LogoDisappear(ProcedureOwner* fsm) {
  Host::SpriteRenderer* renderer = m_Sp_Logo.Get();
  // With the renderer gone there is nothing to fade, so the hand-over happens at once.
  if (renderer == nullptr) {
    HandOver(fsm);
    return;
  }
  auto sequence = std::make_unique<Host::Sequence>();
  sequence->Append(FadeTo(*renderer, Alpha0(), FadeSeconds));
  sequence->SetTarget(renderer);
  sequence->OnComplete([this, fsm] { HandOver(fsm); });
  Host::Engine::Current().Tweens().Add(std::move(sequence));
}

void Procedure_Logo::OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  if (m_bLogoLoad && m_bSettingLoad) {
    // Cleared so that the updates during the 0.3 s fade do not start a second fade-out, and with
    // it a second hand-over.
    m_bLogoLoad = false;
    ReportStep("logo: fading out");
    LogoDisappear(fsm);
  }
}

void Procedure_Logo::HandOver(ProcedureOwner* fsm) {
  fsm->AddFsmState(Pd_Setting());
  fsm->AddFsmState(std::make_shared<Procedure_Main>());
  // Reported before the change, because entering Procedure_Setting can go straight on to the
  // login, whose own report would otherwise come first.
  ReportProcedure("Procedure_Setting");
  ChangeState<Procedure_Setting>(fsm);
  // The removed state is held here, so this object lives to the end of the call.
  std::shared_ptr<Procedure_Logo> self = fsm->RemoveFsmState<Procedure_Logo>();
  (void)self;
}

void Procedure_Logo::OnDestroy(ProcedureOwner* fsm) {
  if (Host::SpriteRenderer* renderer = m_Sp_Logo.Get()) {
    Host::GameObject& object = renderer->GetGameObject();
    object.Graph().Destroy(object);
  }
  m_Sp_Logo = nullptr;
  ProcedureBase::OnDestroy(fsm);
}

}  // namespace GameMain

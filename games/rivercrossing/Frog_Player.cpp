/*
 * Drives one frog from command to landing. Key and touch commands reach Frog_Player, which lets
 * Frog_Control start or end a charge; the state machine then calls the Update_ method of the
 * current state each turn, and that method changes the speed, moves Frog_Actor and picks the next
 * state. Frog_Actor holds the fixed-point position and copies it to the scene object, while
 * Frog_Anim only notes which animation to show. Init must run before Prepare starts the machine,
 * and the scene object must exist before the skeleton, cloud and trail are looked up.
 */
#include "games/rivercrossing/Frog_Player.h"

#include <charconv>
#include <span>
#include <string>

#include "games/rivercrossing/FrogCam.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "games/rivercrossing/River_AIFrog.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/ECommand.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/WorldCommon.h"
#include "lockstep/WorldOf.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/LayerMask.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane::RiverCrossing {

using FixMath::Fix64;
using FixMath::FixVector3;
namespace {
const RiverCrossingConstant& K() { return RiverCrossingConstant::Instance(); }

bool Contains(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }
}  // namespace

// ---- Frog_Control ----

Frog_Player* Frog_Control::Player() {
  // The owner is found by climbing to the root, and the result is kept. A node not yet under a
  // Frog_Player root gets null and looks again on the next call.
  if (m_Frog_Player == nullptr) {
    const CNodeBehaviour* top = this;
    while (top->Parent() != nullptr) top = top->Parent();
    if (const auto* root = dynamic_cast<const RootBehaviour<Frog_Player>*>(top)) m_Frog_Player = root->Owner();
  }
  return m_Frog_Player;
}

bool Frog_Control::Init() {
  m_ObsMask = Host::LayerMask::GetMask({"Obstacles"});
  m_TSSpeed = FixVector3();
  // Cleared before filling, so a second Init does not double the rays. The order counts for the
  // feet: CheckOnGround stops at the first one that hits.
  m_Ls_TSFoot.clear();
  m_Ls_TSFoot.push_back(K().TSV_Foot1);
  m_Ls_TSFoot.push_back(K().TSV_Foot2);
  m_Ls_TSFace.clear();
  m_Ls_TSFace.push_back(K().TSV_Face1);
  m_Ls_TSFace.push_back(K().TSV_Face2);
  m_Ls_TSFace.push_back(K().TSV_Face3);
  Reset();
  return CNodeBehaviour::Init();
}

void Frog_Control::Reset() {
  m_TFoco = Fix64();
  m_TSSpeed = FixVector3();
}

// A press counts only while idle, so one made in the air or in the water is ignored and does not
// carry over to the landing.
void Frog_Control::StartFoco() {
  Frog_Player* p = Player();
  if (p == nullptr || !p->IsIn<Frog_Idle>()) return;
  m_TFoco = Fix64();
  p->ChangeTo<Frog_Foco>();
}

// A release counts only while charging. If the charge has already run out in Update_Foco, the frog
// is idle again and the late release makes no jump.
void Frog_Control::FinishFoco() {
  Frog_Player* p = Player();
  if (p == nullptr || !p->IsIn<Frog_Foco>()) return;
  p->ChangeTo<Frog_Jump>();
  // Clamped to 0..1, so charge beyond TFocoTotal1 adds no speed: half of TFocoTotal1 gives k =
  // 0.5, a speed midway between the two limits, and twice TFocoTotal1 still gives 1.
  const Fix64 k = Fix64::Clamp(m_TFoco / K().TFocoTotal1, Fix64(), Fix64::One());
  m_TSSpeed = FixVector3::Lerp(K().TSV_Jump_Min, K().TSV_Jump_Max, k);
  if (Host::GameObject* trail = p->TEft_Trail()) trail->SetActive(true);
  if (World_RiverCrossing* w = p->World_RiverCrossing()) w->PlayOneShotSafely(RiverCrossingConstant::Sound_Jump);
}

void Frog_Control::Update_Foco(float t) {
  m_TFoco = m_TFoco + TurnFix(t);
  if (m_TFoco > K().TFocoTotal2) Player()->ChangeTo<Frog_Idle>();
}

void Frog_Control::CorrectSpeed() {
  const Fix64 floor(RiverCrossingConstant::FMax_SpeedY);
  if (m_TSSpeed.y <= floor) m_TSSpeed.y = floor;
}

void Frog_Control::Update_Jump(float t) {
  const Fix64 T = TurnFix(t);
  Frog_Player* p = Player();
  // Speed changes before position, here and in Update_Fall, so each turn moves with the new speed.
  // Swapping the two would change the path of the jump.
  m_TSSpeed = m_TSSpeed + K().TSV_Gravity * T;
  // The top of the arc: from the next turn on the frog falls and tests for walls and ground, which
  // a rising frog does not. This turn's move below is still made.
  if (m_TSSpeed.y <= Fix64()) p->ChangeTo<Frog_Fall>();
  CorrectSpeed();
  p->Frog_Actor().V3_Position(p->Frog_Actor().V3_Position() + m_TSSpeed * T);
}

void Frog_Control::Update_Fall(float t) {
  const Fix64 T = TurnFix(t);
  Frog_Player* p = Player();
  m_TSSpeed = m_TSSpeed + K().TSV_Gravity * T;
  // The wall test only stops x, so a frog against a wall slides down it. Its casts write
  // m_Rh2ds_Hits too, so it must not come between CheckOnGround's cast and the reading of its hit.
  if (CheckOnFace()) m_TSSpeed.x = Fix64();
  // On a landing CheckOnGround has already placed the frog, so the move below is skipped; with it
  // the frog would leave that height again.
  if (CheckOnGround()) {
    p->ReachLand();
    return;
  }
  CorrectSpeed();
  p->Frog_Actor().V3_Position(p->Frog_Actor().V3_Position() + m_TSSpeed * T);
}

namespace {
const Physics2D::PhysicsScene2D* Queries() {
  return Host::SceneGraph::HasCurrent() ? &Host::SceneGraph::Current().Collisions().Queries() : nullptr;
}
}  // namespace

bool Frog_Control::CheckOnFace() {
  const Physics2D::PhysicsScene2D* scene = Queries();
  if (scene == nullptr) return false;
  const FixVector3 at = Player()->Frog_Actor().V3_Position();
  for (const FixVector3& origin : m_Ls_TSFace) {
    const FixVector3 o = at + origin;
    const int n = HostExtension::RaycastAll_NonAlloc(*scene, {o.x.ToFloat(), o.y.ToFloat()}, {1.0f, 0.0f},
                                                     RiverCrossingConstant::FRayDist, m_Rh2ds_Hits, m_ObsMask);
    if (n > 0) return true;
  }
  return false;
}

bool Frog_Control::CheckOnGround() {
  const Physics2D::PhysicsScene2D* scene = Queries();
  if (scene == nullptr) return false;
  Frog_Player* p = Player();
  const FixVector3 at = p->Frog_Actor().V3_Position();
  const FixVector3* used = nullptr;
  for (const FixVector3& origin : m_Ls_TSFoot) {
    const FixVector3 o = at + origin;
    const int n = HostExtension::RaycastAll_NonAlloc(*scene, {o.x.ToFloat(), o.y.ToFloat()}, {0.0f, -1.0f},
                                                     RiverCrossingConstant::FRayDist, m_Rh2ds_Hits, m_ObsMask);
    // Stops at the first foot that hits, because another cast would overwrite the hits in
    // m_Rh2ds_Hits that are read below.
    if (n > 0) {
      used = &origin;
      break;
    }
  }
  if (used == nullptr) return false;
  const Physics2D::RaycastHit2D& hit = m_Rh2ds_Hits[0];
  const Fix64 yHit = Fix64::FromFloat(hit.point.y.ToFloat());
  // Puts the foot that hit at the surface plus FFootLift. With a foot offset of -0.5, a hit at y =
  // 1.0 and a lift of 0.1, say, the frog goes to 1.0 + 0.5 + 0.1 = 1.6. It runs before the
  // object's name is read, so the frog is set on the river's surface as well.
  p->Frog_Actor().V3_Position(FixVector3(at.x, yHit - used->y + K().FFootLift, Fix64()));
  auto* object = hit.collider != nullptr ? hit.collider->OwnerAs<Host::GameObject>() : nullptr;
  if (object == nullptr) return true;
  const std::string& name = object->Name();
  // Names are matched by substring and the box is tested first, so a name that holds both strings
  // is a box and not water.
  if (Contains(name, RiverCrossingConstant::Str_RiverBox)) {
    World_RiverCrossing* w = p->World_RiverCrossing();
    Box_Info* box = object->GetComponent<Box_Info>();
    if (w != nullptr && w->BoxGen() != nullptr && box != nullptr) w->BoxGen()->ReachBox(*box);
    return true;
  }
  if (Contains(name, RiverCrossingConstant::Str_River)) {
    p->FallInWater();
    // False keeps Update_Fall from calling ReachLand, which would put the frog back to idle right
    // after it went into the water.
    return false;
  }
  return true;
}

void Frog_Control::Update_FallWater(float t) {
  m_TFallWater = m_TFallWater + TurnFix(t);
  // With no lives left Birth_TianShi returns without changing the state, so the frog stays in the
  // water and this call repeats each turn to no effect.
  if (m_TFallWater > K().TFallWaterTotal) Player()->Birth_TianShi();
}

void Frog_Control::Update_ReBound(float t) {
  m_TReBound = m_TReBound + TurnFix(t);
  if (m_TReBound > K().TReBoundTotal) Player()->ChangeTo<Frog_Idle>();
}

// ---- Frog_Actor ----

Frog_Player* Frog_Actor::Player() {
  if (m_Frog_Player == nullptr) {
    const CNodeBehaviour* top = this;
    while (top->Parent() != nullptr) top = top->Parent();
    if (const auto* root = dynamic_cast<const RootBehaviour<Frog_Player>*>(top)) m_Frog_Player = root->Owner();
  }
  return m_Frog_Player;
}

// The motion reads the fixed-point value; the scene object gets a float copy once SetGo_Actor has
// been called.
void Frog_Actor::V3_Position(const FixVector3& p) {
  m_V3_Position = p;
  if (Host::GameObject* go = Go_Actor()) go->GetTransform().SetPosition(ToFloat3(p));
}

bool Frog_Actor::Init() {
  const bool done = Actor::Init();
  Frog_Player* p = Player();
  World_RiverCrossing* w = p->World_RiverCrossing();
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
      RiverCrossingConstant::Asset_Frog);
  if (!tmpl) throw CorvaneException("The frog template (asset 13003) does not load");
  Host::GameObject& go = tmpl->Instantiate(nullptr);
  // Read before the change of parent and written back after it, so the frog keeps the template's
  // own scale whatever the map's transform is.
  const Host::Vector3 scale = go.GetTransform().LocalScale();
  if (w != nullptr && w->RiverCrossing_Map() != nullptr && w->RiverCrossing_Map()->Go_MainScene() != nullptr)
    go.GetTransform().SetParent(&w->RiverCrossing_Map()->Go_MainScene()->GetTransform());
  go.GetTransform().SetLocalScale(scale);
  go.SetName(std::string(RiverCrossingConstant::Str_Player) + std::to_string(p->Id()));
  SetGo_Actor(&go);
  // Must follow SetGo_Actor, or the start position would not reach the scene object. UIId 0 takes
  // the first start place and any other value the second.
  V3_Position(p->UIId() == 0 ? K().TSVStart_Player1 : K().TSVStart_Player2);
  if (Host::GameObject* label = HostExtension::FindChild(go, "Text_Name")) {
    m_TextName = label->GetComponent<Host::TextMesh>();
    if (m_TextName != nullptr) m_TextName->SetSortingOrder(100);
    label->SetActive(w != nullptr && p->Id() == w->MainGamePlayerId());
  }
  return done;
}

// ---- Frog_Anim ----

Frog_Player* Frog_Anim::Player() {
  if (m_Frog_Player == nullptr) {
    const CNodeBehaviour* top = this;
    while (top->Parent() != nullptr) top = top->Parent();
    if (const auto* root = dynamic_cast<const RootBehaviour<Frog_Player>*>(top)) m_Frog_Player = root->Owner();
  }
  return m_Frog_Player;
}

Host::SkeletonAnimation* Frog_Anim::SklAnim() {
  if (m_SklAnim == nullptr) {
    Frog_Player* p = Player();
    if (p != nullptr && p->Frog_Actor().Go_Actor() != nullptr)
      m_SklAnim = p->Frog_Actor().Go_Actor()->GetComponent<Host::SkeletonAnimation>();
  }
  return m_SklAnim;
}

bool Frog_Anim::Init() {
  Frog_Player* p = Player();
  if (Host::SkeletonAnimation* anim = SklAnim(); anim != nullptr && p->World_RiverCrossing() != nullptr)
    PresentSafely("Frog skin", [&] { WorldCommon::Instance().InitSkin(*p->World_RiverCrossing(), *p, *anim); });
  Show();  // made now, so play adds nothing to the frog
  return CNodeBehaviour::Init();
}

Frog_AnimShow* Frog_Anim::Show() {
  if (m_Show == nullptr)
    if (Host::SkeletonAnimation* anim = SklAnim())
      m_Show = &HostExtension::GetOrAddComponent<Frog_AnimShow>(anim->GetGameObject());
  return m_Show;
}

// Frog_AnimShow keeps a view of name, not a copy, so the text must live until LateUpdate. The
// callers pass the class's constants, which do.
void Frog_Anim::Set(std::string_view name, bool loop, bool thenIdle) {
  if (Frog_AnimShow* show = Show()) show->Ask(name, loop, thenIdle);
}

void Frog_AnimShow::LateUpdate() {
  if (!m_Pending) return;
  // Cleared before the checks, so a request that meets a missing or invalid skeleton is dropped
  // and not tried again.
  m_Pending = false;
  auto* anim = GetGameObject().GetComponent<Host::SkeletonAnimation>();
  if (anim == nullptr || !anim->Valid()) return;
  PresentSafely("Frog animation", [&] {
    anim->State().SetAnimation(0, m_Name, m_Loop);
    if (m_ThenIdle) anim->State().AddAnimation(0, Frog_Anim::Str_DaiJi, true);
  });
}

// ---- states ----

void Frog_InActive::OnEnter(FrogFsm* fsm) { fsm->Owner()->PlayerState(EPlayerState::InActive); }
void Frog_Idle::OnEnter(FrogFsm* fsm) {
  fsm->Owner()->PlayerState(EPlayerState::Idle);
  fsm->Owner()->Frog_Anim().DaiJiAnim();
}
void Frog_Foco::OnEnter(FrogFsm* fsm) {
  fsm->Owner()->PlayerState(EPlayerState::Foco);
  fsm->Owner()->Frog_Anim().FocoAnim();
}
void Frog_Foco::OnUpdate(FrogFsm* fsm, float t, float) { fsm->Owner()->Frog_Control().Update_Foco(t); }
void Frog_Jump::OnEnter(FrogFsm* fsm) {
  fsm->Owner()->PlayerState(EPlayerState::Jump);
  fsm->Owner()->Frog_Anim().JingZiAnim();
}
void Frog_Jump::OnUpdate(FrogFsm* fsm, float t, float) { fsm->Owner()->Frog_Control().Update_Jump(t); }
// Has no OnEnter, so PlayerState keeps the value of the state before while the frog falls;
// IsIn<Frog_Fall> is what tells a fall.
void Frog_Fall::OnUpdate(FrogFsm* fsm, float t, float) { fsm->Owner()->Frog_Control().Update_Fall(t); }
void FallInWater::OnEnter(FrogFsm* fsm) {
  fsm->Owner()->PlayerState(EPlayerState::FallInWater);
  fsm->Owner()->Frog_Control().StartFallWater();
}
void FallInWater::OnUpdate(FrogFsm* fsm, float t, float) { fsm->Owner()->Frog_Control().Update_FallWater(t); }
void Frog_Birth::OnEnter(FrogFsm* fsm) { fsm->Owner()->PlayerState(EPlayerState::Birth); }
void Frog_ReBound::OnEnter(FrogFsm* fsm) {
  fsm->Owner()->PlayerState(EPlayerState::ReBound);
  fsm->Owner()->Frog_Control().StartReBound();
  fsm->Owner()->Frog_Anim().XiaLuoAnim();
}
void Frog_ReBound::OnUpdate(FrogFsm* fsm, float t, float) { fsm->Owner()->Frog_Control().Update_ReBound(t); }

// ---- Frog_Player ----

Frog_Player::Frog_Player(const Corvane::GamePlayerData& data) {
  SetGamePlayerData(data);
  SetUIId(data.m_camp());
  SetId(data.id());
  m_Life = K().IFrogLife;
  switch (data.m_type()) {
    case 0:
    case 1:
      m_FrogBrain = EFrogBrain::Brain_Player;
      break;
    case 2:
      m_FrogBrain = EFrogBrain::Brain_AI;
      break;
    default:
      m_FrogBrain = EFrogBrain::Brain_None;
  }
}

Frog_Player::~Frog_Player() {
  // The root holds plain pointers to nodes that this class owns. Members die in reverse order, the
  // nodes before m_RootBv, so the root is emptied first and is not left with dead nodes.
  if (m_RootBv) m_RootBv->Clear();
}

RootBehaviour<Frog_Player>& Frog_Player::RootBv() {
  if (!m_RootBv) m_RootBv = std::make_unique<RootBehaviour<Frog_Player>>(this);
  return *m_RootBv;
}

World_RiverCrossing* Frog_Player::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

Host::ParticleSystem* Frog_Player::Pes_Cloud() {
  // One look serves both effects and is not repeated, even if it found nothing. A call before the
  // actor has its scene object would leave both null for good.
  if (!m_LookedParts) {
    m_LookedParts = true;
    if (Host::GameObject* go = m_Frog_Actor ? m_Frog_Actor->Go_Actor() : nullptr) {
      m_Pes_Cloud = HostExtension::GetComponentInChildren<Host::ParticleSystem>(*go, "Clold_Eft");
      m_TEft_Trail = HostExtension::FindChild(*go, "Trail_Eft");
    }
  }
  return m_Pes_Cloud;
}

Host::GameObject* Frog_Player::TEft_Trail() {
  Pes_Cloud();
  return m_TEft_Trail;
}

void Frog_Player::ShowTrail(bool show) {
  if (Host::GameObject* trail = TEft_Trail()) trail->SetActive(show);
}

bool Frog_Player::Init() {
  const bool done = LockStepPlayer::Init();
  m_Frog_Actor = std::make_unique<Corvane::RiverCrossing::Frog_Actor>();
  m_Frog_Control = std::make_unique<Corvane::RiverCrossing::Frog_Control>();
  m_Frog_Anim = std::make_unique<Corvane::RiverCrossing::Frog_Anim>();
  m_EPlayerState = EPlayerState::InActive;
  m_Fsm = std::make_unique<Fsm::Fsm<Frog_Player>>(this);
  m_Fsm->CreateFsmState<Frog_InActive>();
  m_Fsm->CreateFsmState<Corvane::RiverCrossing::FallInWater>();
  m_Fsm->CreateFsmState<Frog_Foco>();
  m_Fsm->CreateFsmState<Frog_Idle>();
  m_Fsm->CreateFsmState<Frog_Jump>();
  m_Fsm->CreateFsmState<Frog_Fall>();
  m_Fsm->CreateFsmState<Frog_Birth>();
  // The states' class records are made on first use; make them now, not in play.
  ClassOf<Frog_Idle>(), ClassOf<Frog_Foco>(), ClassOf<Frog_Jump>(), ClassOf<Frog_Fall>(),
      ClassOf<Corvane::RiverCrossing::FallInWater>();
  RootBv().Clear();
  // Frog_Anim::Init needs the scene object made by Frog_Actor::Init, so the actor is added first.
  RootBv().Add(m_Frog_Actor.get());
  RootBv().Add(m_Frog_Control.get());
  RootBv().Add(m_Frog_Anim.get());
  if (m_FrogBrain == EFrogBrain::Brain_AI) {
    m_Brain = std::make_unique<River_AIFrog>();
    RootBv().Add(m_Brain.get());
  }
  RootBv().Init();
  // The parts may be looked up only from here on, since RootBv().Init() has just made the frog's
  // object.
  if (Host::ParticleSystem* cloud = Pes_Cloud()) cloud->GetGameObject().SetActive(false);
  ShowTrail(false);
  if (Host::TextMesh* label = m_Frog_Actor->TextName()) label->SetText(GamePlayerData().name());
  if (Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing())
    if (IRiverCrossingUI_Window* ui = w->RiverCrossingUI()) ui->SetData(UIId(), GamePlayerData());
  return done;
}

void Frog_Player::Update(float t) {
  // The machine moves the frog first, so the nodes, an AI frog's brain among them, work with this
  // turn's state and position.
  m_Fsm->Update(t, t);
  RootBv().Update(t);
}

bool Frog_Player::Shut() {
  if (m_RootBv) m_RootBv->Shut();
  if (m_Fsm) m_Fsm->Shutdown();
  return LockStepPlayer::Shut();
}

void Frog_Player::HandleCommand(const Command& cmd) {
  switch (cmd.command_type()) {
    case EC_KeyBoard_Down:
    case EC_TouchDown:
      m_Frog_Control->StartFoco();
      break;
    case EC_KeyBoard_Up:
    case EC_TouchUp:
      m_Frog_Control->FinishFoco();
      break;
    default:
      break;
  }
}

void Frog_Player::Prepare() { m_Fsm->Start<Frog_Fall>(); }

void Frog_Player::ReachLand() {
  Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing();
  if (w != nullptr) w->PlayOneShotSafely(RiverCrossingConstant::Sound_Land);
  ChangeTo<Frog_Idle>();
  if (Host::ParticleSystem* cloud = Pes_Cloud()) {
    cloud->GetGameObject().SetActive(true);
    cloud->Stop();
    cloud->Play();
  }
  ShowTrail(false);
  // Must come after ChangeTo<Frog_Idle>, whose OnEnter asks for the idle loop. The last request in
  // a frame wins, so this shows the landing animation and then goes to idle.
  m_Frog_Anim->XiaLuoAnim2();
}

Host::Vector3 Frog_Player::GetFallWaterV3() {
  const Host::Vector3 at = m_Frog_Actor->Go_Actor() != nullptr ? m_Frog_Actor->Go_Actor()->GetTransform().Position()
                                                                : ToFloat3(m_Frog_Actor->V3_Position());
  return at + K().V3_WaterFlow;
}

void Frog_Player::FallInWater() {
  ChangeTo<Corvane::RiverCrossing::FallInWater>();
  m_Frog_Anim->LuoShui();
  Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing();
  if (w == nullptr) return;
  const Host::Vector3 at = GetFallWaterV3();
  PresentSafely("Splash", [&] { w->Host().PlayPtcEft(RiverCrossingConstant::Asset_Splash, at); });
  w->PlayOneShotSafely(RiverCrossingConstant::Sound_Water);
}

void Frog_Player::Birth_TianShi() {
  // A frog without lives is out: no further penalty, from the water or the camera.
  if (m_Life < 1) return;
  --m_Life;
  Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing();
  if (w != nullptr)
    if (IRiverCrossingUI_Window* ui = w->RiverCrossingUI()) ui->ReduceLife(UIId());
  // The last life ends here: going from 1 to 0 updates the UI, but there is no rebirth and the
  // frog stays where it is. From 2 to 1 it goes on to Birth.
  if (m_Life < 1) return;
  if (w != nullptr) {
    if (Id() == w->MainGamePlayerId()) PresentSafely("Vibrate", [&] { w->Host().Vibrate(); });
    w->PlayOneShotSafely(RiverCrossingConstant::Sound_Rebirth);
  }
  Birth(K().TSV_Rebirth_Mid);
  if (w != nullptr) {
    // Read after Birth, so the effect appears at the new place and not where the frog was lost.
    const Host::Vector3 at = (m_Frog_Actor->Go_Actor() != nullptr ? m_Frog_Actor->Go_Actor()->GetTransform().Position()
                                                                  : ToFloat3(m_Frog_Actor->V3_Position())) +
                             K().V3_TianShi;
    PresentSafely("Rebirth", [&] { w->Host().PlayAnimEft(RiverCrossingConstant::Asset_TianShi, at, "1"); });
  }
}

void Frog_Player::Birth(const FixVector3& offset) {
  ChangeTo<Frog_Fall>();
  m_Frog_Anim->JingZiAnim();
  Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing();
  // Without a current box the frog falls from where it is.
  if (w != nullptr && w->BoxGen() != nullptr && w->BoxGen()->Current_Box() != nullptr)
    m_Frog_Actor->V3_Position(w->BoxGen()->Current_Box()->TSV3() + offset);
  // Clears the old speed, so the frog drops from rest; otherwise it would go on with the speed it
  // had.
  m_Frog_Control->Reset();
  ShowTrail(false);
}

}  // namespace Corvane::RiverCrossing

/*
 * Runs one player's side of a match as a small group of nodes: a paddle, a touch reader, an
 * animation and, for a computer player, a steering node. The player creates them in Init and hands
 * Init, Update and Shut on through its root node, while commands go straight to the touch reader.
 * Drags become fixed-point steps for the paddle, whose stored position is the reference; the scene
 * object receives only a float copy. Goals are counted here and shown on the map's score slot for
 * the player's camp. Init has to run before commands or state changes, because these use the parts
 * it creates.
 */
#include "games/pingpong/PingPong_Player.h"

#include "games/pingpong/PingPong_Assets.h"
#include "games/pingpong/PingPong_Map.h"
#include "games/pingpong/PingPong_Rules.h"
#include "games/pingpong/World_PingPong.h"
#include "games/pingpong/World_PingPongConstant.h"
#include "lockstep/ECommand.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/WorldCommon.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/TextMesh.h"
#include "services/effects/MeshRenderer.h"

namespace Corvane::PingPong {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;
constexpr int kPaddleAsset = 12002;
constexpr int kNameSortingOrder = 100;

// The conversion goes one way, towards the scene; paddle arithmetic stays in fixed point and never
// reads the floats back.
Host::Vector3 ToHost(const FixVector3& v) { return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()}; }

// Plays an animation the skeleton has; a skin without it shows nothing new.
void PlayIfPresent(Host::SkeletonAnimation* skl, int track, std::string_view name, bool loop) {
  if (skl == nullptr || !skl->GetSkeletonData() || skl->GetSkeletonData()->FindAnimation(name) == nullptr) return;
  PresentSafely("PingPong_Anim", [&] { skl->State().SetAnimation(track, name, loop); });
}
}  // namespace

// The paddle.

bool PingPong_Actor::Init() {
  const World_PingPongConstant& k = World_PingPongConstant::Instance();
  World_PingPong& world = m_PingPong_Player.World();
  Host::GameObject& go = PingPongAssets::Instantiate(kPaddleAsset, world.PingPong_Map()->Go_MainScene());
  SetGo_Actor(&go);
  go.SetName(std::string(World_PingPongConstant::Str_Player) + std::to_string(m_PingPong_Player.Id()));
  m_Move_Dir = EMove_Dir::EMove_Stop;
  m_TMoveTotal = k.TMove_Total;
  // Half the total makes the ratio in the timed Move one half, so that movement starts midway
  // between the rail ends.
  m_TMoveCur = k.TMove_Total / Fix64::FromInt(2);
  if (Host::Transform* label = go.GetTransform().Find("Text_Name")) {
    Host::GameObject& text = label->GetGameObject();
    if (auto* renderer = text.GetComponent<MeshRenderer>()) renderer->SetSortingOrder(kNameSortingOrder);
    m_TextName = text.GetComponent<Host::TextMesh>();
    // Each client shows only its own player's name.
    text.SetActive(m_PingPong_Player.Id() == world.MainGamePlayerId());
  }
  return Actor::Init();
}

// Picks the rail for a side and puts the paddle at its middle point. Both forms of Move depend on
// the two rail ends stored here, so this has to run before the first movement.
void PingPong_Actor::SetStandDir(EStand_Dir dir) {
  const World_PingPongConstant& k = World_PingPongConstant::Instance();
  m_StandDir = dir;
  const bool right = dir == EStand_Dir::EStand_Right;
  m_V3_Up = right ? k.TSV_Right_Up : k.TSV_Left_Up;
  m_V3_Down = right ? k.TSV_Right_Down : k.TSV_Left_Down;
  SetV3_Position(right ? k.TSV_Right_Md : k.TSV_Left_Md);
  if (Host::GameObject* go = Go_Actor()) {
    if (Host::Transform* skl = go->GetTransform().Find("Sp_Player"))
      skl->SetLocalEulerAngles(Host::Vector3(0, 0, right ? 90.0f : -90.0f));
  }
}

// The position is stored even when there is no scene object, so code that reads V3_Position does
// not depend on the display.
void PingPong_Actor::SetV3_Position(const FixVector3& position) {
  m_V3_Position = position;
  if (Host::Transform* t = transform()) t->SetPosition(ToHost(position));
}

// Only the y part of the step counts. With a limit of 1, a step of 2.5 moves the paddle by 1 and a
// step of -3 by -1.
void PingPong_Actor::Move(const FixVector3& step) {
  const Fix64 max = World_PingPongConstant::Instance().Move_Speed_Max;
  Fix64 dy = step.y;
  if (dy >= max) {
    dy = max;
  } else if (dy <= -max) {
    dy = -max;
  }
  const FixVector3 p = m_V3_Position + FixVector3(Fix64::Zero(), dy, Fix64::Zero());
  // At or past an end the paddle takes the rail's own end point, x and z included, instead of the
  // computed sum. This needs the upper end to have the greater y.
  if (p.y >= m_V3_Up.y) {
    SetV3_Position(m_V3_Up);
  } else if (p.y <= m_V3_Down.y) {
    SetV3_Position(m_V3_Down);
  } else {
    SetV3_Position(p);
  }
}

void PingPong_Actor::Move(Fix64 seconds) {
  switch (m_Move_Dir) {
    case EMove_Dir::EMove_Stop:
      return;
    case EMove_Dir::EMove_Up:
      m_TMoveCur = m_TMoveCur - seconds;
      if (m_TMoveCur <= Fix64::Zero()) m_TMoveCur = Fix64::Zero();
      break;
    case EMove_Dir::EMove_Down:
      m_TMoveCur = m_TMoveCur + seconds;
      if (m_TMoveCur >= m_TMoveTotal) m_TMoveCur = m_TMoveTotal;
      break;
  }
  // The cases above hold the timer between 0 and the total, so the ratio stays within 0 to 1 and
  // the paddle on its rail. The total must not be zero.
  SetV3_Position(FixVector3::Lerp(m_V3_Down, m_V3_Up, m_TMoveCur / m_TMoveTotal));
}

// Touch drags.

FixVector3 World_PingPong_Input::TouchPoint(const Command& cmd) {
  return {Fix64::FromFloat(cmd.f_x()), Fix64::FromFloat(cmd.f_y()), Fix64::FromFloat(cmd.f_z())};
}

void World_PingPong_Input::HandleCommand(const Command& cmd) {
  switch (cmd.command_type()) {
    case EC_TouchDown:
      m_BTouch = true;
      m_Touch_CurPt = TouchPoint(cmd);
      m_Touch_DtPt = FixVector3::Zero();
      break;
    case EC_TouchMove: {
      const FixVector3 point = TouchPoint(cmd);
      m_Touch_DtPt = point - m_Touch_CurPt;
      // The reference point advances by the full drag even if Move cuts the step, so the excess is
      // not made up by later moves.
      m_Touch_CurPt = point;
      m_PingPong_Player.Actor().Move(m_Touch_DtPt);
      break;
    }
    case EC_TouchUp:
      m_BTouch = false;
      break;
    default:
      break;
  }
}

// The cat animation.

PingPong_Anim::PingPong_Anim(PingPong_Player& player) : m_PingPong_Player(player) {
  // Built once and reused for each hit. It captures this, so the node has to outlive a pending
  // timer.
  m_Col_Anim_Finish_Cache = [this](const TriggerFire&) { Idle_Anim(); };
}

// Looks for the skeleton below the paddle object, which the actor's Init creates; the player
// therefore adds the actor to its root ahead of this node. Without a skeleton the states still
// change, but nothing is played.
bool PingPong_Anim::Init() {
  if (Host::GameObject* go = m_PingPong_Player.Actor().Go_Actor()) {
    if (Host::Transform* skl = go->GetTransform().Find("Sp_Player"))
      m_SklAnim = skl->GetGameObject().GetComponent<Host::SkeletonAnimation>();
  }
  if (m_SklAnim != nullptr) {
    PresentSafely("InitSkin", [&] {
      WorldCommon::Instance().InitSkin(m_PingPong_Player.World(), m_PingPong_Player, *m_SklAnim);
    });
  }
  return CNodeBehaviour::Init();
}

void PingPong_Anim::Idle_Anim() {
  // Returning here keeps a running idle loop from being restarted.
  if (m_PingPong_St == EPingPongSt::E_Idle_St) return;
  m_PingPong_St = EPingPongSt::E_Idle_St;
  PlayIfPresent(m_SklAnim, 0, "0", true);
}

void PingPong_Anim::Col_Anim() {
  if (m_PingPong_St != EPingPongSt::E_Idle_St) return;
  m_PingPong_St = EPingPongSt::E_Col_St;
  PlayIfPresent(m_SklAnim, 0, "1", false);
  // The way back to idle hangs on the world's timer and not on the end of the animation, so a skin
  // without the hit animation still leaves the hit state.
  m_PingPong_Player.World().World_TimeTrigger()->TimeTriggerRoot().StartTmTg(ColSeconds, m_Col_Anim_Finish_Cache);
}

// The player.

PingPong_Player::PingPong_Player(World_PingPong& world, const Corvane::GamePlayerData& data)
    : m_World_PingPong(world) {
  SetGamePlayerData(data);
  // The camp serves as the UI id, which later decides both the rail and the score slot.
  SetUIId(data.m_camp());
  SetId(data.id());
  m_GoalNub = 0;
  switch (data.m_type()) {
    case GamePlayerData::Main_Player:
    case GamePlayerData::Other_Player:
      m_PingPongBrain = EPingPongBrain::Brain_Player;
      break;
    case GamePlayerData::AI_Player:
      m_PingPongBrain = EPingPongBrain::Brain_AI;
      break;
    // Other types keep Brain_None and so get no steering node.
    default:
      break;
  }
}

// The root holds plain pointers to the parts and is declared before them, so it is destroyed after
// them. Clearing it first leaves it no pointers to destroyed parts.
PingPong_Player::~PingPong_Player() { m_RootBv.Clear(); }

bool PingPong_Player::Init() {
  const bool done = CNodeBehaviour::Init();
  m_PingPong_Actor = std::make_unique<PingPong_Actor>(*this);
  m_World_PingPong_Input = std::make_unique<World_PingPong_Input>(*this);
  m_PingPong_Anim = std::make_unique<PingPong_Anim>(*this);
  m_PlayerState = EPlayerState::InActive;
  // Emptying the list first keeps a repeated Init from registering parts twice.
  m_RootBv.Clear();
  m_RootBv.Add(m_PingPong_Actor.get());
  m_RootBv.Add(m_World_PingPong_Input.get());
  m_RootBv.Add(m_PingPong_Anim.get());
  if (m_PingPongBrain == EPingPongBrain::Brain_AI) {
    m_PingPong_AICat = std::make_unique<PingPong_AICat>(*this);
    m_RootBv.Add(m_PingPong_AICat.get());
  }
  m_RootBv.Init();
  // This has to follow the root's Init: only then does the paddle object exist to be placed and
  // turned, and the name label to be filled.
  m_PingPong_Actor->SetStandDir(UIId() != 0 ? PingPong_Actor::EStand_Dir::EStand_Right
                                            : PingPong_Actor::EStand_Dir::EStand_Left);
  SetGoldNubView();
  if (Host::TextMesh* label = m_PingPong_Actor->TextName()) label->SetText(m_GamePlayerData.name());
  EnterState(EPlayerState::InActive);
  return done;
}

bool PingPong_Player::Shut() {
  m_RootBv.Shut();
  return CNodeBehaviour::Shut();
}

void PingPong_Player::Update(float seconds) { m_RootBv.Update(seconds); }

void PingPong_Player::HandleCommand(const Command& cmd) { m_World_PingPong_Input->HandleCommand(cmd); }

void PingPong_Player::EnterState(EPlayerState state) {
  m_PlayerState = state;
  if (state == EPlayerState::Move) m_PingPong_Anim->Idle_Anim();
}

void PingPong_Player::Prepare() { EnterState(EPlayerState::Move); }

// The count goes up before the slot is redrawn, so the new number is shown. The goal rule reads
// the same count to end the match.
void PingPong_Player::AddGoldNub() {
  ++m_GoalNub;
  SetGoldNubView();
  SetGoldNubPesView();
}

// A missing map or slot only skips the display; the count itself is kept. Camp 0 uses the left
// slot and other camps the right, matching the rail choice in Init.
void PingPong_Player::SetGoldNubView() {
  PingPong_Map* map = m_World_PingPong.PingPong_Map();
  if (map == nullptr) return;
  PingPong_Map::Score_Nub* slot = UIId() == 0 ? map->Left_ScoreNub() : map->Right_ScoreNub();
  if (slot != nullptr) slot->SetNub(m_GoalNub);
}

void PingPong_Player::SetGoldNubPesView() {
  PingPong_Map* map = m_World_PingPong.PingPong_Map();
  if (map == nullptr) return;
  PingPong_Map::Score_Nub* slot = UIId() == 0 ? map->Left_ScoreNub() : map->Right_ScoreNub();
  if (slot != nullptr) slot->PlayPes();
}

}  // namespace Corvane::PingPong

/*
 * Turns a shot request into a delayed bullet and carries that bullet through its bounces back to a
 * pool. CowboyGun::Shoot spends a round and hands over to ShootObj, whose frame sequence later
 * calls Fire; that takes a bullet from Bullet_Cache, aims it and activates it. CowboyGun::Update
 * counts the reload and steps the bullets; an active bullet casts at its next position, tests side
 * borders, cowboys and then other contacts, and recycles itself when its flight ends. Init has to
 * run before Shoot, Fire or Update, because it creates the pool and the sequence object.
 */
#include "games/cowboy/CowboyGun.h"

#include <cmath>
#include <string>

#include "games/cowboy/Cowboy_AnimView.h"
#include "games/cowboy/World_Cowboy.h"
#include "games/cowboy/World_CowboyConstant.h"
#include "lockstep/GameCommand.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "platform/fixmath/FixQuaternion.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/LayerMask.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::Cowboy {
namespace {
using FixMath::Fix64;
using FixMath::FixQuaternion;
using FixMath::FixVector2;
using FixMath::FixVector3;

Host::Vector3 ToFloat(const FixVector3& v) { return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()}; }
FixVector2 Xy(const FixVector3& v) { return {v.x, v.y}; }
FixVector3 Xy0(const FixVector2& v) { return {v.x, v.y, Fix64::Zero()}; }

// The direction of a vector in degrees from +x, for turning effects (picture only).
float AngleOf(float x, float y) { return std::atan2(y, x) * 57.29578f; }

// Null when the hit has no collider, so callers have to cope with a null object.
const Host::GameObject* OwnerGo(const Physics2D::RaycastHit2D& hit) {
  return hit.collider != nullptr ? hit.collider->OwnerAs<Host::GameObject>() : nullptr;
}
}  // namespace

// --- bullet ---------------------------------------------------------------------

Bullet::Bullet(World_Cowboy& world, Host::GameObject& go) : m_World(world), m_Go(&go) {
  m_Cc2d = go.GetComponent<Host::CircleCollider2D>();
}

bool Bullet::Init() {
  m_Mask_Obstacles = Host::LayerMask::GetMask({World_CowboyConstant::Instance().Str_Obstacles});
  return true;
}

// A bullet object without a circle collider still collides, with a radius of 0.15.
float Bullet::Radius() const { return m_Cc2d != nullptr ? m_Cc2d->Radius() : 0.15f; }

// Update reads m_Active, not the scene object, so the flag is set even when the object is gone.
void Bullet::SetActive(bool active) {
  m_Active = active;
  if (Host::GameObject* go = m_Go.Get()) go->SetActive(active);
}

void Bullet::Reset() {
  m_IRebound = m_World.GetObstacles_Mg() != nullptr ? m_World.GetObstacles_Mg()->IBullet_Rebound() : 0;
  SetPower(EPower::EPower1);
}

void Bullet::SetPower(EPower power) {
  m_Power = power;
  if (power == EPower::EPower2) m_World.PlaySound(6204);
}

// The count restarts at the threshold even at full power. With a threshold of 3, the third rebound
// sets it to 0 and raises EPower1 to EPower2.
void Bullet::AddIRebound() {
  m_IRebound += 1;
  if (m_IRebound >= static_cast<int>(World_CowboyConstant::Instance().IReboundLvlUp)) {
    m_IRebound = 0;
    if (m_Power < EPower::EPower2) SetPower(EPower::EPower2);
  }
}

void Bullet::SetSpeed(const FixVector3& v) { m_Speed = v; }

// The fixed-point position is the one the flight is computed from; the scene object gets a float
// copy that Bullet never reads back.
void Bullet::SetV3_Position(const FixVector3& p) {
  m_V3_Position = p;
  if (Host::GameObject* go = m_Go.Get()) go->GetTransform().SetPosition(ToFloat(p));
}

uint32_t Bullet::GetPowerAck() const {
  return static_cast<uint32_t>(m_Power) * World_CowboyConstant::Instance().IBulletPower;
}

void Bullet::GenHuan() { m_World.PlayPtc(11019, ToFloat(m_V3_Position)); }

void Bullet::Recycle() {
  SetActive(false);
  if (m_BulletCache != nullptr) m_BulletCache->UnSpawn(this);
}

// With no direction and no distance the cast is an overlap test at one point. Each call reuses
// m_Rh2ds_Hits, so hits of an earlier cast must be used before the next one.
int Bullet::Cast(const FixVector3& at) {
  const Physics2D::PhysicsScene2D& queries = Host::SceneGraph::Current().Collisions().Queries();
  return queries.CircleCastAll(Physics2D::Float2{at.x.ToFloat(), at.y.ToFloat()}, Radius(), Physics2D::Float2{0, 0},
                               0.0f, m_Rh2ds_Hits, m_Mask_Obstacles);
}

// The bullet moves only if no check claims the turn; after a bounce it stays where it was and
// leaves with its new speed next turn. The first two checks may recycle it, so nothing may touch
// its flight after they return true.
void Bullet::Update(Fix64 step) {
  if (!m_Active) return;
  const FixVector3 next = m_V3_Position + m_Speed * step;
  const int n = Cast(next);
  if (Check_OutBound(n)) return;
  if (Check_HitPlayer(n)) return;
  if (Check_HitOther(n)) return;
  SetV3_Position(next);
}

// Only the left and right borders end a flight; the upper and lower ones reflect it in
// Check_HitOther.
bool Bullet::Check_OutBound(int n) {
  Cowboy_Map* map = m_World.GetCowboy_Map();
  if (map == nullptr) return false;
  for (int i = 0; i < n; ++i) {
    const Host::GameObject* go = OwnerGo(m_Rh2ds_Hits[i]);
    if (go != nullptr && (go == map->Go_Ob_Left() || go == map->Go_Ob_Right())) {
      Recycle();
      return true;
    }
  }
  return false;
}

bool Bullet::Check_HitPlayer(int n) {
  Cowboy_Player* hit = nullptr;
  int at = 0;
  for (int i = 0; i < n && hit == nullptr; ++i) {
    hit = m_World.GetPyBySceneObject(OwnerGo(m_Rh2ds_Hits[i]));
    // The loop stops once a cowboy is found, so this keeps the index of the hit that found him.
    at = i;
  }
  if (hit == nullptr) return false;
  const Physics2D::Float2 point = m_Rh2ds_Hits[at].PointF();
  if (m_Power == EPower::EPower2) {
    // The explosion turned from up to the flight.
    hit->BeAck2(point.x, point.y, AngleOf(m_Speed.x.ToFloat(), m_Speed.y.ToFloat()) - 90.0f);
    m_World.PlayBkSound(6208);
    if (Wold_CowboyView* view = m_World.GetWold_CowboyView()) PresentSafely("CamShake", [&] { view->PlayCamShake(); });
  } else {
    hit->BeAck1(point.x, point.y);
  }
  hit->AddLife(-static_cast<int>(static_cast<uint32_t>(m_Power) * World_CowboyConstant::Instance().IBulletPower));
  Recycle();
  return true;
}

bool Bullet::Check_HitOther(int n) {
  bool result = false;
  Cowboy_Map* map = m_World.GetCowboy_Map();
  Obstacles_Mg* obstacles = m_World.GetObstacles_Mg();
  const auto& c = World_CowboyConstant::Instance();
  for (int i = 0; i < n && !result; ++i) {
    const Physics2D::RaycastHit2D& hit = m_Rh2ds_Hits[i];
    m_World.PlaySound(6206, 1.0f + c.FPITCH_Bullet * static_cast<float>(m_IRebound));
    const Host::GameObject* go = OwnerGo(hit);
    if (map != nullptr && go != nullptr && (go == map->Go_Ob_Up() || go == map->Go_Ob_Down())) {
      const FixVector2 v = Xy(m_Speed);
      const FixVector2 nrm = FixVector2::FromFloat(hit.NormalF().x, hit.NormalF().y);
      // Mirrors the course at the border: v = (3, 4) with normal (0, -1) has a dot product of -4
      // and gives (3, -4). CorrectSpeed returns a unit vector, so the old magnitude, here 5, is
      // multiplied back in below.
      FixVector2 r = v - (Fix64(2) * FixVector2::Dot(v, nrm)) * nrm;
      CorrectSpeed(r);
      SetSpeed(Xy0(r * v.Magnitude()));
      GenHuan();
      result = true;
    } else if (Obstacles_Item* item = obstacles != nullptr ? obstacles->Get_Obstacles_Item_ByGo(go) : nullptr) {
      obstacles->OnCollision(*this, hit, *item);
      GenHuan();
      result = true;
    }
  }
  // Touching two things at once turns the bullet straight back.
  if (n >= 2) {
    // This negates the speed the loop left, so a course just mirrored to (3, -4) becomes (-3, 4).
    SetSpeed(m_Speed * Fix64(-1));
    result = true;
  }
  // A course that meets something within one turn turns back too.
  if (Cast(m_V3_Position + m_Speed * Fix64::FromFloat(1.0f / 30.0f)) > 0) {
    SetSpeed(m_Speed * Fix64(-1));
    result = true;
  }
  return result;
}

// Both inputs are normalized first, so a normal of any length other than zero works: v = (0, -5)
// and nrm = (0, 2) give (0, 1). The result is a direction only; a caller that needs the speed must
// scale it.
FixVector2 Bullet::GetReflect(FixVector2 v, FixVector2 nrm) {
  const FixVector2 a = v.Normalized();
  const FixVector2 m = nrm.Normalized();
  FixVector2 r = a - (Fix64(2) * FixVector2::Dot(a, m)) * m;
  if (r == FixVector2::Zero()) r = a * Fix64(-1);
  return r.Normalized();
}

// Keeps a course from running too close to vertical by pulling steep slopes down to Correct_Y /
// Correct_X, then normalizes. With Correct_Y = 2 and Correct_X = 1, (1, 4) becomes (1, 2) before
// normalizing. The zero test comes first because it guards the division; an x of exactly 0 takes
// the negative side.
void Bullet::CorrectSpeed(FixVector2& r) {
  const auto& c = World_CowboyConstant::Instance();
  const Fix64 limit = c.Correct_Y / c.Correct_X;
  const bool steep = r.x == Fix64::Zero() || Fix64::Abs(r.y / r.x) >= limit;
  if (steep) {
    r.y = r.y > Fix64::Zero() ? c.Correct_Y : -c.Correct_Y;
    r.x = r.x > Fix64::Zero() ? c.Correct_X : -c.Correct_X;
  }
  r = r.Normalized();
}

// Turns this bullet one way and a second one the other way by the same angle, both from the speed
// saved before the first SetSpeed. Spawn may grow the pool, but bullets are held by pointer, so
// this one stays valid.
void Bullet::Split() {
  if (m_BulletCache == nullptr) return;
  Bullet* b = m_BulletCache->Spawn();
  const FixVector3 v = m_Speed;
  const Fix64 turn(World_CowboyConstant::Instance().IQuat_Split);
  SetSpeed(FixQuaternion::AngleAxis(turn, FixVector3::Forward()) * v);
  b->SetV3_Position(m_V3_Position);
  b->SetSpeed(FixQuaternion::AngleAxis(-turn, FixVector3::Forward()) * v);
  b->SetActive(true);
  b->SetPower(m_Power);
  b->SetBulletCache(m_BulletCache);
}

// --- the pool -------------------------------------------------------------------

Bullet_Cache::Bullet_Cache(World_Cowboy& world, Host::GameObject& parent, CowboyGun& gun, int assetId)
    : m_World(world), m_CowboyGun(gun), m_AssetId(assetId) {
  Host::GameObject& go = Host::GameObject::Create("Bullet_Cache");
  go.GetTransform().SetParent(&parent.GetTransform());
  m_GoCache = Host::Handle<Host::GameObject>(&go);
  Grow(InitialCapacity);
}

void Bullet_Cache::Grow(int count) {
  auto tmpl =
      ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(m_AssetId);
  if (!tmpl) throw CorvaneException("Asset id" + std::to_string(m_AssetId) + " is not the bullet template");
  // The free queue keeps its order across the growth.
  std::vector<Bullet*> free;
  free.reserve(m_All.size() + static_cast<std::size_t>(count));
  // Unrolls the ring from its head: with 4 slots, head 3 and 2 free, it copies slots 3 and 0. On
  // the first call nothing is free, so the modulo by an empty ring is never evaluated.
  for (std::size_t i = 0; i < FreeCount(); ++i) free.push_back(m_Free[(m_FreeHead + i) % m_Free.size()]);
  for (int i = 0; i < count; ++i) {
    Host::GameObject& go = tmpl->Instantiate(&GoCache().GetTransform());
    go.SetName(go.Name() + std::to_string(m_All.size()));
    go.SetActive(false);
    auto bullet = std::make_unique<Bullet>(m_World, go);
    bullet->Init();  // the mask is set before the bullet's first flight
    free.push_back(bullet.get());
    m_All.push_back(std::move(bullet));
  }
  // Counted before the resize, which adds empty slots for the bullets in flight. With all 40 out,
  // growing by 16 gives 16 free bullets in a ring of 56.
  m_FreeCount = free.size();
  free.resize(m_All.size());
  m_Free = std::move(free);
  m_FreeHead = 0;
}

// The bullet still carries the state of its last flight and is inactive; the caller sets it up and
// activates it.
Bullet* Bullet_Cache::Spawn() {
  if (m_FreeCount == 0) Grow(Growth);
  Bullet* b = m_Free[m_FreeHead];
  m_FreeHead = (m_FreeHead + 1) % m_Free.size();
  --m_FreeCount;
  return b;
}

void Bullet_Cache::UnSpawn(Bullet* bullet) {
  if (bullet == nullptr || m_FreeCount >= m_Free.size()) return;
  m_Free[(m_FreeHead + m_FreeCount) % m_Free.size()] = bullet;
  ++m_FreeCount;
}

// --- the shot sequence ----------------------------------------------------------

ShootObj::ShootObj(World_Cowboy& world) : m_World(world) {
  // The callback captures this object by pointer, so the object has to outlive the sequences it
  // starts.
  m_ShootFm_Act_Cache = [this](const TriggerFire& fire) {
    if (fire.Obj1 != nullptr) ShootFm_Act(*static_cast<GameCommand*>(fire.Obj1));
  };
}

void ShootObj::StartShoot(Cowboy_Player& shooter) {
  m_Cowboy_Player = &shooter;
  // Leaving Move first is what lets the sequence fire: Fire does nothing while the shooter is in
  // Move.
  shooter.ChangeState(ECowboyState::Shoot);
  CowboyGun* gun = shooter.Gun();
  const Fix64 rot = gun->Rot_Hand();
  // The two sides mirror each other: a hand angle of 30 aims at about (0.87, 0.5) from the left
  // and (-0.87, 0.5) from the right.
  const FixVector3 dir = shooter.StandDir() == EStand_Dir::EStand_Right
                             ? FixQuaternion::AngleAxis(rot, FixVector3::Back()) * FixVector3::Left()
                             : FixQuaternion::AngleAxis(rot, FixVector3::Forward()) * FixVector3::Right();
  // Fixed for the whole sequence, so effects appear where the shot began, while Fire computes its
  // own aim point from the hand angle at that moment.
  m_V3PosAnim = ToFloat(gun->GetAimPoint(dir));
  // The scheduler owns the sequence; nothing here keeps its trigger.
  m_World.World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(World_CowboyConstant::ShootFrameArray,
                                                                         static_cast<int>(shooter.Id()),
                                                                         m_ShootFm_Act_Cache);
}

void ShootObj::ShootFm_Act(const GameCommand& cmd) {
  if (m_Cowboy_Player == nullptr) return;
  switch (cmd.Command_Type) {
    case EGameCommand_Type::EC_Shoot_Act: m_Cowboy_Player->Gun()->Fire(); break;
    case EGameCommand_Type::EC_Shoot_Finish: ShootFinish(); break;
    case EGameCommand_Type::EC_PtcEft: {
      // The row names its effect in its first integer; a row without one shows nothing.
      if (cmd.ILs_Data.empty()) break;
      m_World.PlayPtc(cmd.ILs_Data[0], m_V3PosAnim);
      const Host::Vector3 left(-1, 0, 0);
      if (Wold_CowboyView* view = m_World.GetWold_CowboyView())
        view->GenTiao(m_V3PosAnim, m_Cowboy_Player->StandDir() == EStand_Dir::EStand_Right ? &left : nullptr);
      break;
    }
    default: m_World.HandleGameCommand(cmd); break;
  }
}

// Returns to Move only from Shoot, so a state entered during the sequence is not overwritten.
void ShootObj::ShootFinish() {
  if (m_Cowboy_Player != nullptr && m_Cowboy_Player->CowboyState() == ECowboyState::Shoot)
    m_Cowboy_Player->ChangeState(ECowboyState::Move);
}

// --- the gun --------------------------------------------------------------------

CowboyGun::CowboyGun(Cowboy_Player& owner)
    : m_Owner(owner), m_TRotTotal(World_CowboyConstant::Instance().TRot_Total) {}

CowboyGun::~CowboyGun() = default;

// Running it again refills the magazine and ends a reload, but keeps the existing pool and
// sequence object.
bool CowboyGun::Init() {
  const auto& c = World_CowboyConstant::Instance();
  m_IBullet_Nub = c.IBullet_Nub;
  m_Gun_State = EGun_State::E_Ready;
  m_FQuat_Up = c.FQuat_Up;
  m_FQuat_Down = c.FQuat_Down;
  World_Cowboy& world = m_Owner.World();
  if (!m_BulletCache)
    m_BulletCache = std::make_unique<Bullet_Cache>(world, world.GetCowboy_Cache()->GoCache(), *this,
                                                   World_CowboyConstant::Asset_Bullet);
  if (!m_ShootObj) m_ShootObj = std::make_unique<ShootObj>(world);
  return CNodeBehaviour::Init();
}

void CowboyGun::Update(float seconds) {
  Check_Reloading();
  const Fix64 step = Fix64::FromFloat(seconds);
  // A split may grow the pool during the pass: the bullets made then wait for the
  // next turn.
  const auto& bullets = m_BulletCache->All();
  // The count is taken once, and indexing stays valid if the vector reallocates. A pooled bullet
  // reused by a split still moves this turn if its index lies ahead.
  const std::size_t count = bullets.size();
  for (std::size_t i = 0; i < count; ++i) bullets[i]->Update(step);
  CNodeBehaviour::Update(seconds);
}

// Sweeps the arm from one limit to the other and flips at the end. With limits 30 and -30, a
// quarter of the way down gives 15. Time beyond the total is dropped, so the new sweep starts
// exactly at the limit just reached; the total must not be zero.
void CowboyGun::Rot(Fix64 step) {
  m_TRotCur += step;
  if (m_TRotCur >= m_TRotTotal) {
    m_TRotCur = Fix64::Zero();
    m_Move_Dir = Flip(m_Move_Dir);
  }
  const Fix64 t = m_TRotCur / m_TRotTotal;
  m_Rot_Hand = m_Move_Dir == EMove_Dir::EMove_Down ? Fix64::Lerp(m_FQuat_Up, m_FQuat_Down, t)
                                                   : Fix64::Lerp(m_FQuat_Down, m_FQuat_Up, t);
  if (Cowboy_AnimView* view = m_Owner.AnimView()) view->SetRotArm(m_Rot_Hand.ToFloat());
}

bool CowboyGun::CanShoot() const {
  return m_Gun_State != EGun_State::E_Reloading && m_Owner.CowboyState() == ECowboyState::Move;
}

// True outside Move, and Fire goes on only when it is true.
bool CowboyGun::CantFire() const { return m_Owner.CowboyState() != ECowboyState::Move; }

void CowboyGun::Shoot() {
  if (!CanShoot()) return;
  m_IBullet_Nub -= 1;
  if (m_Owner.IsMainPlayer())
    if (ICowboyUI_Window* ui = m_Owner.World().CowboyUI()) ui->HideBullet();
  // The round is spent when the sequence starts, not when the bullet appears. With five rounds the
  // fifth shot starts the reload, yet its own bullet still comes, since Fire does not look at the
  // reload state.
  if (m_IBullet_Nub <= 0) {
    m_IBullet_Reply_Frame = 0;
    m_Gun_State = EGun_State::E_Reloading;
  }
  m_ShootObj->StartShoot(m_Owner);
}

void CowboyGun::Fire() {
  if (!CantFire()) return;
  Bullet* bullet = m_BulletCache->Spawn();
  // Has to precede AddIRebound below, because it resets both the rebound count and the power.
  bullet->Reset();
  const FixVector3 d = m_Owner.StandDir() == EStand_Dir::EStand_Right
                           ? FixQuaternion::AngleAxis(m_Rot_Hand, FixVector3::Back()) * FixVector3::Left()
                           : FixQuaternion::AngleAxis(m_Rot_Hand, FixVector3::Forward()) * FixVector3::Right();
  bullet->SetBulletCache(m_BulletCache.get());
  bullet->SetV3_Position(GetAimPoint(d));
  if (m_Owner.Cowboy_Energy() == ECowboy_Energy::E_Violent)
    for (int i = 0; i < 3; ++i) bullet->AddIRebound();
  bullet->SetSpeed(d * Fix64(World_CowboyConstant::Instance().IBullet_Speed2));
  bullet->SetActive(true);
}

FixVector3 CowboyGun::GetAimPoint(const FixVector3& dir) const {
  const auto& c = World_CowboyConstant::Instance();
  const FixVector3& offset =
      m_Owner.StandDir() == EStand_Dir::EStand_Right ? c.V3_Arm_Offset_Right : c.V3_Arm_Offset_Left;
  return m_Owner.Actor()->V3_Position() + offset + dir * c.V3_Arm_Dist;
}

void CowboyGun::HideAllBullet() {
  // Only the parent object is switched off; the bullets keep their m_Active flags, so Update still
  // moves them.
  if (m_BulletCache) m_BulletCache->GoCache().SetActive(false);
}

void CowboyGun::Check_Reloading() {
  if (m_Gun_State != EGun_State::E_Reloading) return;
  m_IBullet_Reply_Frame += 1;
  const bool main = m_Owner.IsMainPlayer();
  // With a reload of 100 turns, the main player sees a round return at 20, 40, 60, 80 and 100, the
  // last with the lower pitch. This runs before the completion test, so the round at 100 is not
  // lost. Other cowboys count the same turns without display or sound.
  if (m_IBullet_Reply_Frame % 20 == 0 && main) {
    if (ICowboyUI_Window* ui = m_Owner.World().CowboyUI()) ui->ShowBullet();
    const bool last = m_IBullet_Reply_Frame >= 100 && m_IBullet_Reply_Frame <= 119;
    m_Owner.World().PlaySound(6210, last ? 1.0f : 1.5f);
  }
  if (m_IBullet_Reply_Frame >= World_CowboyConstant::Instance().IBullet_Reloading) {
    if (main)
      if (ICowboyUI_Window* ui = m_Owner.World().CowboyUI()) ui->Alert_Click();
    m_IBullet_Nub = World_CowboyConstant::Instance().IBullet_Nub;
    m_Gun_State = EGun_State::E_Ready;
  }
}

}  // namespace Corvane::Cowboy

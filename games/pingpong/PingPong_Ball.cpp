/*
 * Runs the balls of a match: their movement, bounces and goals, and the pool they come from. Each
 * turn a ball in play queries the obstacles at its present position, reacts to the contacts and
 * then moves; the fixed-point position and speed are the state, and the scene object only follows
 * them. A goal hands the ball back to the manager, which at once puts the longest-waiting free
 * ball into play. That ball rests at the centre until a turn timer calls its stored action and
 * gives it a speed. Sounds, particles and animations are side effects that the movement does not
 * read.
 */
#include "games/pingpong/PingPong_Ball.h"

#include <algorithm>
#include <cmath>

#include "framework/CorvaneException.h"
#include "framework/Rnd.h"
#include "games/pingpong/PingPong_Assets.h"
#include "games/pingpong/PingPong_Map.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/World_PingPong.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/physics2d/PhysicsLayers.h"
#include "services/effects/EftCache.h"
#include "services/effects/Smoke_AutoGenEft.h"
#include "services/scene/HostExtension.h"

namespace Corvane::PingPong {
namespace {
using FixMath::Fix64;
using FixMath::FixVector2;
using FixMath::FixVector3;
using K = World_PingPongConstant;
constexpr int kBallAsset = 12001;
constexpr int kFlowLightSound = 6400;
constexpr float kFlowLightDelay = 1.0f;
constexpr float kTipDelay = 2.0f;

Host::Vector3 ToHost(const FixVector3& v) { return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()}; }
Host::Vector3 ToHost(const FixVector2& v) { return {v.x.ToFloat(), v.y.ToFloat(), 0.0f}; }

// The ball's delayed goal shows on rendered frames: the tank's light run 1 s after a
// goal (one timer per scoring camp) and the frame's warning off 2 s after. Each
// restarts from its beginning at a new goal; nothing here feeds the match.
class PingPong_BallShows : public Host::Component {
 public:
  enum Show { FlowLight_Alliance = 0, FlowLight_Tribe = 1, TipOff = 2, Count = 3 };

  explicit PingPong_BallShows(World_PingPong* world) : m_World(world) {}

  void Restart(Show show) { m_Left[show] = show == TipOff ? kTipDelay : kFlowLightDelay; }
  void Kill() { m_Left.fill(-1.0f); }

  void Update() override {
    const float dt = Host::Engine::Current().GetTime().DeltaTime();
    for (int i = 0; i < Count; ++i) {
      if (m_Left[i] < 0.0f) continue;
      m_Left[i] -= dt;
      if (m_Left[i] <= 0.0f) {
        m_Left[i] = -1.0f;
        Fire(static_cast<Show>(i));
      }
    }
  }

 private:
  void Fire(Show show) {
    PingPong_Map* map = m_World != nullptr ? m_World->PingPong_Map() : nullptr;
    if (map == nullptr) return;
    PresentSafely("PingPong_BallShows", [&] {
      if (show == TipOff) {
        if (BianKuangAnim* frame = map->GetBianKuangAnim()) frame->TipAnim(false);
        return;
      }
      m_World->PlayOneShotSafely(kFlowLightSound);
      if (YuChangAnim* tank = map->GetYuChangAnim()) tank->FlowLightAnim(show == FlowLight_Alliance);
    });
  }

  World_PingPong* m_World;
  // Seconds left for each show. A negative value means idle, so Update skips the slot until
  // Restart fills it again.
  std::array<float, Count> m_Left{-1.0f, -1.0f, -1.0f};
};

}  // namespace

// A ball.

PingPong_Ball::PingPong_Ball(PingPong_BallMg& manager) : m_BallMg(manager) {
  // The action captures this and is handed to the turn timer, so a ball must keep its address. The
  // manager holds balls by unique_ptr, and growing its vector does not move them.
  m_SetRndSpeed_Act = [this](const TriggerFire&) { SetRndSpeed(); };
}

PingPong_Ball::~PingPong_Ball() = default;

World_PingPong& PingPong_Ball::World() const { return m_BallMg.World(); }

// The particle system and the animator are optional and stay null when the template lacks them.
// The circle collider is required, because its radius is the size used by every contact query; it
// is converted to fixed point once, here.
bool PingPong_Ball::Init() {
  Host::GameObject& go = PingPongAssets::Instantiate(kBallAsset, &m_BallMg.GoCache());
  m_Go = Host::Handle<Host::GameObject>(&go);
  if (Host::Transform* t = go.GetTransform().Find("part_ball_spawn"))
    m_Pes = t->GetGameObject().GetComponent<Host::ParticleSystem>();
  if (Host::Transform* t = go.GetTransform().Find("Sp_Ball"))
    m_Animator = t->GetGameObject().GetComponent<Host::Animator>();
  auto* collider = go.GetComponent<Host::CircleCollider2D>();
  if (collider == nullptr) throw CorvaneException(go.Name() + " has no circle collider");
  m_Radius = Fix64::FromFloat(collider->Radius());
  // The collider only gives the contact circle: the ball queries the obstacles
  // itself and nothing queries the balls, so it stays out of the collision scene.
  collider->SetEnabled(false);
  auto& smoke = HostExtension::GetOrAddComponent<Smoke_AutoGenEft>(go);
  if (EftCache* effects = World().EftCache())
    PresentSafely("Smoke", [&] { smoke.SetPool(&effects->GetPtcEftCache(kSmokeEffect)); });
  m_Mask_Obstacles = Physics2D::PhysicsLayers::GetMask({K::Str_Obstacles});
  go.AddComponent<PingPong_BallShows>(&World());
  Reset();
  return CNodeBehaviour::Init();
}

bool PingPong_Ball::Shut() {
  if (Host::GameObject* go = m_Go.Get()) {
    if (auto* shows = go->GetComponent<PingPong_BallShows>()) shows->Kill();
    go->Graph().Destroy(*go);
  }
  m_Go = {};
  return CNodeBehaviour::Shut();
}

// m_SpinStep is left as it was: with m_IRot at 0 Update does not apply it, and the next bounce
// writes both together.
void PingPong_Ball::Reset() {
  SetV3_Position(FixVector3::Zero());
  m_Speed = FixVector3::Zero();
  m_IRot = 0;
  m_IColNub = 0;
}

void PingPong_Ball::SetActive(bool active) {
  m_Active = active;
  if (Host::GameObject* go = m_Go.Get()) go->SetActive(active);
}

void PingPong_Ball::SetV3_Position(const FixVector3& position) {
  m_V3_Position = position;
  if (Host::GameObject* go = m_Go.Get()) go->GetTransform().SetPosition(ToHost(position));
}

// The four draws go into locals so that their order is fixed; C++ leaves the evaluation order of
// function arguments open, and another order would give another match from the same seed. Only the
// direction survives: with positive signs, draws of 12 and 16 normalise to (0.6, 0.8) if that is
// below the steepness limit, and ISpeed then sets the length.
void PingPong_Ball::SetRndSpeed() {
  WorldRandom& random = World().WorldRandom();
  const int32_t a = random.Next(10, 20);
  const int32_t b = random.Next(10, 20);
  const int32_t sx = random.Next_PNub_NNub();
  const int32_t sy = random.Next_PNub_NNub();
  FixVector3 v(Fix64::FromInt(a) * Fix64::FromInt(sx), Fix64::FromInt(b) * Fix64::FromInt(sy), Fix64::Zero());
  CorrectSpeed(v);
  m_Speed = v * Fix64::FromInt(ISpeed());
}

// Steepness is |y / x|. Below the limit the direction is only normalised. The first speed and wall
// bounces pass through here, while a paddle bounce keeps the direction that Hit returns.
void PingPong_Ball::CorrectSpeed(FixVector3& v) {
  const K& k = K::Instance();
  const Fix64 r = Fix64::Abs(v.y / v.x);
  const Fix64 limit = k.Correct_Y / k.Correct_X;
  if (r >= limit) {
    v.y = v.y > Fix64::Zero() ? k.Correct_Y : -k.Correct_Y;
    v.x = v.x > Fix64::Zero() ? k.Correct_X : -k.Correct_X;
  }
  v = v.Normalized();
}

// Integer division drops the remainder: 106 becomes 10 before the bound is applied, and an angle
// under 10 becomes 0, which means no spin.
void PingPong_Ball::CorrectRot(int& r) {
  r = r / 10;
  if (std::abs(r) >= K::Correct_Rot) r = r >= K::Correct_Rot ? K::Correct_Rot : -K::Correct_Rot;
}

// With v = (3, -4) and n = (0, 1), d is -4 and the result is (3, 4), normalised to (0.6, 0.8).
// When d is zero or positive the ball is already leaving the surface, so it is not reflected;
// otherwise a ball still touching the wall on the next turn would be turned back into it.
FixVector2 PingPong_Ball::Hit(FixVector2 v, FixVector2 n) {
  const Fix64 d = FixVector2::Dot(v, n);
  if (d < Fix64::Zero()) v = v - (Fix64::FromInt(2) * d) * n;
  return v.Normalized();
}

// Floats are enough because the result only feeds the visible spin, not the position or speed.
// From (0.6, -0.8) to (0.6, 0.8) the cosine is -0.28, about 106 degrees. The clamp keeps rounding
// from pushing the cosine past 1, where acos has no result.
float PingPong_Ball::Angle(FixVector2 from, FixVector2 to) {
  const float ax = from.x.ToFloat(), ay = from.y.ToFloat(), bx = to.x.ToFloat(), by = to.y.ToFloat();
  const float den = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
  // A zero (or unmeasurable) direction has no angle to anything.
  if (!(den > 1e-15f) || !std::isfinite(den)) return 0.0f;
  const float c = std::clamp((ax * bx + ay * by) / den, -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

void PingPong_Ball::AddIColNub() { m_IColNub = std::min(m_IColNub + 1, K::ICol_Lvl3); }

int PingPong_Ball::ISpeed() const {
  if (m_IColNub < K::ICol_Lvl1) return K::IBall_Speed_Lvl1;
  if (m_IColNub < K::ICol_Lvl2) return K::IBall_Speed_Lvl2;
  return K::IBall_Speed_Lvl3;
}

void PingPong_Ball::Update(float seconds) {
  if (!m_Active) return;
  Host::GameObject* go = m_Go.Get();
  if (go == nullptr) return;
  const Physics2D::PhysicsScene2D& scene = go->Graph().Collisions().Queries();
  const FixVector2 centre(m_V3_Position.x, m_V3_Position.y);
  // The contacts are those of the position the last turn left, since the move comes afterwards.
  // The mask limits the query to the obstacle layer.
  const int n = scene.CircleCastAll(centre, m_Radius, FixVector2::Zero(), m_Radius, m_Rh2ds_Hits, m_Mask_Obstacles);
  Check_HitOther(n);
  // A ball that scored left play inside the check; it stays where it was.
  if (!m_Active) return;
  m_V3_Position = m_V3_Position + m_Speed * Fix64::FromFloat(seconds);
  Host::Transform& t = go->GetTransform();
  t.SetPosition(ToHost(m_V3_Position));
  if (m_IRot != 0) t.SetLocalRotation(t.LocalRotation() * m_SpinStep);
}

void PingPong_Ball::Check_HitOther(int n) {
  // The count is held to the size of the hit array, so the span below cannot reach past it.
  const int count = std::clamp(n, 0, K::IRh2ds_Len);
  Check_HitOther(std::span<const Physics2D::RaycastHit2D>(m_Rh2ds_Hits.data(), static_cast<std::size_t>(count)));
}

// Each bounce is worked out from the speed at the start of the check, not from the previous
// bounce, so with several contacts the last one in the list sets the new direction. Speed and spin
// are written once, after the loop, when the hit count is up to date; without a contact both stay
// unchanged.
void PingPong_Ball::Check_HitOther(std::span<const Physics2D::RaycastHit2D> hits) {
  World_PingPong& world = World();
  PingPong_Map* map = world.PingPong_Map();
  if (map == nullptr) return;
  const FixVector2 old(m_Speed.x, m_Speed.y);
  FixVector3 next = FixVector3::Zero();
  bool hit = false;
  for (const Physics2D::RaycastHit2D& r : hits) {
    const Host::GameObject* o = r.collider != nullptr ? r.collider->OwnerAs<Host::GameObject>() : nullptr;
    if (o == nullptr) continue;
    if (o == map->Ob_Up() || o == map->Ob_Down()) {
      next = FixVector3(Hit(old, r.normal), Fix64::Zero());
      CorrectSpeed(next);
      ColAnim();
      GenHuan(r.point);
      ColAudio();
      hit = true;
    } else if (o == map->Ob_Left() || o == map->Ob_Right()) {
      // The ball has left play: what else this query reported belongs to a ball
      // that is no longer there.
      Goal(o == map->Ob_Left() ? 1 : 0, r, o == map->Ob_Left());
      return;
    } else if (PingPong_Player* player = world.GetPlayer_ByGo(o)) {
      next = FixVector3(Hit(old, r.normal), Fix64::Zero());
      // Counted before the sound and the new speed, so this very hit already affects the pitch and
      // the speed level.
      AddIColNub();
      ColAnim();
      player->Anim().Col_Anim();
      ColAudio();
      GenHuan(r.point);
      GenNiuQu(r.point);
      hit = true;
    }
  }
  if (!hit) return;
  if (m_IColNub >= K::ICol_Lvl2 && world.Wold_PingPongView() != nullptr)
    PresentSafely("CamShake", [&] { world.Wold_PingPongView()->PlayCamShake(); });
  m_IRot = static_cast<int>(Angle(old, FixVector2(next.x, next.y)));
  CorrectRot(m_IRot);
  m_SpinStep = Host::Quaternion::AngleAxis(static_cast<float>(m_IRot), {0, 0, 1});
  m_Speed = next * Fix64::FromInt(ISpeed());
}

// A ball at the left border scores for camp 1, at the right border for camp 0. Recycling comes
// first and throws if the ball is not in play, so such a call adds no score. The score itself is
// added outside the presentation blocks and does not depend on any effect being present.
void PingPong_Ball::Goal(int scorerCamp, const Physics2D::RaycastHit2D& hit, bool leftBorder) {
  World_PingPong& world = World();
  PingPong_Map* map = world.PingPong_Map();
  m_BallMg.RecyclePingPong_Ball(*this);
  world.PlayOneShotSafely(kGoalSound);
  PingPong_Player* scorer = world.GetPyByCamp(scorerCamp);
  PresentSafely("Goal", [&] {
    if (Host::ParticleSystem* side = leftBorder ? map->Pes_LeftClold() : map->Pes_RightClold()) {
      side->GetTransform().SetPosition(ToHost(hit.point));
      side->Play();
    }
    if (Host::GameObject* go = m_Go.Get()) {
      if (auto* shows = go->GetComponent<PingPong_BallShows>()) {
        shows->Restart(leftBorder ? PingPong_BallShows::FlowLight_Alliance : PingPong_BallShows::FlowLight_Tribe);
        shows->Restart(PingPong_BallShows::TipOff);
      }
    }
    if (BianKuangAnim* frame = map->GetBianKuangAnim()) frame->TipAnim(true);
  });
  PresentSafely("Vibrate", [&] { world.Host().Vibrate(); });
  if (scorer != nullptr) scorer->AddGoldNub();
}

void PingPong_Ball::ColAnim() {
  if (m_Animator == nullptr) return;
  // Draws from Rnd, not from the world's random source, so a visual choice does not use up a draw
  // that SetRndSpeed relies on.
  m_Animator->SetTrigger(Rnd::Range(0, 2) == 1 ? "scale_y" : "scale_x");
}

void PingPong_Ball::ColAudio() {
  PresentSafely("ColAudio", [&] {
    if (ISoundChannel* channel = World().Host().PlayOneShot(kHitSound))
      channel->SetPitch(m_IColNub >= K::ICol_Lvl3 ? 1.5f : 1.0f);
  });
}

void PingPong_Ball::GenHuan(FixVector2 point) {
  PresentSafely("GenHuan", [&] { World().Host().PlayPtcEft(kRingEffect, ToHost(point)); });
}

void PingPong_Ball::GenNiuQu(FixVector2 point) {
  PresentSafely("GenNiuQu", [&] { World().Host().PlayPtcEft(kDistortEffect, ToHost(point)); });
}

void PingPong_Ball::SpawnAnim() {
  if (m_Pes != nullptr) PresentSafely("SpawnAnim", [&] { m_Pes->Play(); });
}

// The ball manager.

PingPong_BallMg::PingPong_BallMg(World_PingPong& world) : m_World_PingPong(world) {}

PingPong_BallMg::~PingPong_BallMg() {
  // The balls are children of this node; unlink them before they go.
  Clear();
}

Host::GameObject& PingPong_BallMg::GoCache() {
  if (Host::GameObject* go = m_GoCache.Get()) return *go;
  Host::GameObject& go = Host::GameObject::Create("BallCache");
  m_GoCache = Host::Handle<Host::GameObject>(&go);
  return go;
}

// The cache object goes under the main scene before the balls are made, and the balls are created
// as its children.
bool PingPong_BallMg::Init() {
  const bool done = CNodeBehaviour::Init();
  if (PingPong_Map* map = m_World_PingPong.PingPong_Map()) {
    if (Host::GameObject* main = map->Go_MainScene()) GoCache().GetTransform().SetParent(&main->GetTransform());
  }
  m_Balls.reserve(8);
  m_Free.reserve(8);
  m_Ls_ActivePingPongBall.reserve(8);
  for (int i = 0; i < InitialBalls; ++i) m_Free.push_back(&CreateObj());
  return done;
}

PingPong_Ball& PingPong_BallMg::CreateObj() {
  m_Balls.push_back(std::make_unique<PingPong_Ball>(*this));
  PingPong_Ball& ball = *m_Balls.back();
  // The ball becomes a child node of the manager, then is initialised by a direct call. It is
  // parked inactive, and the caller decides whether it goes into the free list.
  Add(&ball);
  ball.Init();
  if (Host::GameObject* go = ball.Go()) go->SetName(go->Name() + std::to_string(m_Balls.size()));
  ball.SetActive(false);
  return ball;
}

bool PingPong_BallMg::Shut() {
  const bool done = CNodeBehaviour::Shut();
  m_Ls_ActivePingPongBall.clear();
  m_Free.clear();
  if (Host::GameObject* go = m_GoCache.Get()) go->Graph().Destroy(*go);
  m_GoCache = {};
  return done;
}

PingPong_Ball* PingPong_BallMg::Spawn() {
  // The pool grows by one only when every ball is in play.
  if (m_Free.empty()) m_Free.push_back(&CreateObj());
  PingPong_Ball* ball = m_Free.front();
  m_Free.erase(m_Free.begin());
  m_Ls_ActivePingPongBall.push_back(ball);
  ball->SpawnAnim();
  ball->Reset();
  ball->SetActive(true);
  SetSpeedDelay(*ball);
  return ball;
}

void PingPong_BallMg::SetSpeedDelay(PingPong_Ball& ball) {
  m_World_PingPong.World_TimeTrigger()->TimeTriggerRoot().StartFmTg(K::TSetBall_Speed, ball.SetRndSpeed_Act());
}

// The ball joins the back of the free list before Spawn takes the front. With balls 1 to 4 and
// ball 1 in play, the list 2, 3, 4 becomes 2, 3, 4, 1 and ball 2 comes in. Because the list now
// holds at least this ball, recycling does not grow the pool; if no other was free, the same ball
// returns at once.
void PingPong_BallMg::RecyclePingPong_Ball(PingPong_Ball& ball) {
  ball.SetActive(false);
  auto it = std::find(m_Ls_ActivePingPongBall.begin(), m_Ls_ActivePingPongBall.end(), &ball);
  if (it == m_Ls_ActivePingPongBall.end()) throw CorvaneException("UnSpawn Null");
  m_Ls_ActivePingPongBall.erase(it);
  m_Free.push_back(&ball);
  Spawn();
}

// Unlike recycling, this spawns no replacement. The list is cleared after the loop because erasing
// entries inside it would invalidate the iteration.
void PingPong_BallMg::GameOverAct() {
  for (PingPong_Ball* ball : m_Ls_ActivePingPongBall) {
    ball->SetActive(false);
    m_Free.push_back(ball);
  }
  m_Ls_ActivePingPongBall.clear();
}

}  // namespace Corvane::PingPong

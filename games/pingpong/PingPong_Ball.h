#pragma once
// The balls: a pool of four reusable balls, put into play at the centre and given a
// random diagonal speed 30 turns later. Each ball in play looks for the walls, the
// paddles and the side borders it touches, bounces, speeds up with paddle hits and
// scores at a border.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "games/pingpong/World_PingPongConstant.h"
#include "lockstep/TriggerAction.h"
#include "platform/fixmath/FixVector2.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/math/Quaternion.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Host {
class Animator;
class CircleCollider2D;
class ParticleSystem;
}  // namespace Host

namespace Corvane::PingPong {

class PingPong_BallMg;
class World_PingPong;

class PingPong_Ball : public CNodeBehaviour {
 public:
  static constexpr int kHitSound = 6402;
  static constexpr int kGoalSound = 6401;
  static constexpr int kRingEffect = 12003;
  static constexpr int kSmokeEffect = 12004;
  static constexpr int kDistortEffect = 12005;

  explicit PingPong_Ball(PingPong_BallMg& manager);
  ~PingPong_Ball() override;

  bool Init() override;
  bool Shut() override;
  // One turn of a ball in play: contacts, then the move by speed times seconds.
  void Update(float seconds) override;

  // Centre, at rest, no hits, no spin; the active flag stays.
  void Reset();
  void SetActive(bool active);
  void SetV3_Position(const FixMath::FixVector3& position);
  void SetSpeed(const FixMath::FixVector3& speed) { m_Speed = speed; }
  // The first speed: four draws of the world's random source.
  void SetRndSpeed();
  void AddIColNub();
  // Units per second by the paddle hits so far.
  int ISpeed() const;
  // Reacts to the first n results of this turn's contact query.
  void Check_HitOther(int n);
  // Reacts to contact results in the order given: walls and paddles bounce, a side
  // border scores and ends the ball's turn.
  void Check_HitOther(std::span<const Physics2D::RaycastHit2D> hits);

  // A direction steeper than Correct_Y / Correct_X becomes that diagonal with its
  // signs (a zero part counts as negative); the result is normalised.
  static void CorrectSpeed(FixMath::FixVector3& v);
  // The spin step of an angle: a tenth, bounded by Correct_Rot either way.
  static void CorrectRot(int& r);
  // v reflected about the surface normal n when it moves into it, normalised.
  static FixMath::FixVector2 Hit(FixMath::FixVector2 v, FixMath::FixVector2 n);
  // The angle in degrees (0 to 180) between two directions; 0 when either is zero.
  static float Angle(FixMath::FixVector2 from, FixMath::FixVector2 to);

  World_PingPong& World() const;
  Host::GameObject* Go() const { return m_Go.Get(); }
  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  const FixMath::FixVector3& Speed() const { return m_Speed; }
  int IRot() const { return m_IRot; }
  int IColNub() const { return m_IColNub; }
  bool Active() const { return m_Active; }
  const TriggerAction& SetRndSpeed_Act() const { return m_SetRndSpeed_Act; }
  // The spawn flash.
  void SpawnAnim();

 private:
  void Goal(int scorerCamp, const Physics2D::RaycastHit2D& hit, bool leftBorder);
  void ColAnim();
  void ColAudio();
  void GenHuan(FixMath::FixVector2 point);
  void GenNiuQu(FixMath::FixVector2 point);

  PingPong_BallMg& m_BallMg;
  Host::Handle<Host::GameObject> m_Go;
  FixMath::FixVector3 m_V3_Position;
  int m_IRot = 0;
  Host::Quaternion m_SpinStep;  // the rotation of IRot degrees, made at each bounce
  int m_IColNub = 0;
  FixMath::FixVector3 m_Speed;
  bool m_Active = false;
  FixMath::Fix64 m_Radius;
  Host::ParticleSystem* m_Pes = nullptr;
  Host::Animator* m_Animator = nullptr;
  std::array<Physics2D::RaycastHit2D, World_PingPongConstant::IRh2ds_Len> m_Rh2ds_Hits{};
  int m_Mask_Obstacles = 0;
  TriggerAction m_SetRndSpeed_Act;
};

class PingPong_BallMg : public CNodeBehaviour {
 public:
  static constexpr int InitialBalls = 4;

  explicit PingPong_BallMg(World_PingPong& world);
  ~PingPong_BallMg() override;

  // Makes the ball pool: four balls, initialised and parked out of play.
  bool Init() override;
  bool Shut() override;

  // Puts a ball into play at the centre; it gets its speed 30 turns later.
  PingPong_Ball* Spawn();
  void SetSpeedDelay(PingPong_Ball& ball);
  // A ball that scored leaves play and a new one comes in at once.
  void RecyclePingPong_Ball(PingPong_Ball& ball);
  // Every ball leaves play; the list of balls in play is emptied.
  void GameOverAct();

  World_PingPong& World() const { return m_World_PingPong; }
  Host::GameObject& GoCache();
  const std::vector<PingPong_Ball*>& Ls_ActivePingPongBall() const { return m_Ls_ActivePingPongBall; }
  // Every ball made so far, in creation order.
  const std::vector<std::unique_ptr<PingPong_Ball>>& Balls() const { return m_Balls; }
  // The balls out of play, the next to be spawned first.
  const std::vector<PingPong_Ball*>& FreeBalls() const { return m_Free; }

 private:
  PingPong_Ball& CreateObj();

  World_PingPong& m_World_PingPong;
  Host::Handle<Host::GameObject> m_GoCache;
  std::vector<std::unique_ptr<PingPong_Ball>> m_Balls;
  std::vector<PingPong_Ball*> m_Free;
  std::vector<PingPong_Ball*> m_Ls_ActivePingPongBall;
};

}  // namespace Corvane::PingPong

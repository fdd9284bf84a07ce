#pragma once
// A cat's body: its fixed-point position, rotation about z and velocity, and the
// scene object that shows it (with its collider, aura and dust).
#include <cstdint>

#include "lockstep/Actor.h"
#include "platform/fixmath/FixQuaternion.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/Transform.h"

namespace Host {
class CircleCollider2D;
class ParticleSystem;
}  // namespace Host

namespace Corvane::Pelloc {

class CatPlayer;

class CatActor : public Actor {
 public:
  explicit CatActor(CatPlayer* owner) : m_CatPlayer(owner) {}

  bool Init() override;
  bool Shut() override;

  // Idle turning: s x the turning speed, in single precision, degrees about z.
  void RotateByTime(float seconds);
  // Running: accelerates along the facing, caps the speed, moves.
  void MoveByTime(float seconds);
  // Braking: slows against the velocity, stops at the stop speed, moves.
  void StopByTime(float seconds);
  // At or above the cap times n the speed becomes the cap itself.
  void CheckReachMaxSpeed(FixMath::Fix64 n);
  void SetSprintSpeed(int n);
  void AddSpeed(Host::Vector3 impulse);
  void SetV3_Position(float x, float y, float z);
  void Reset();
  bool IsStop() const { return m_V3_Speed == FixMath::FixVector3::Zero(); }
  void SetAck2Active(bool active);
  // Normalize(rotation x (0, -1, 0)), kept with the rotation.
  FixMath::FixVector3 Facing() const { return m_Facing; }
  // Where the cat's transform stands, as the transform has it (kept with it, so the
  // per-turn queries need not walk the scene's parents).
  Host::Vector3 TransformPosition() const { return m_PosF; }
  // The cat object's transform while the actor lives.
  Host::Transform* Tf() const { return m_Transform; }
  // The rotation the transform was given.
  Host::Quaternion TransformRotation() const { return m_RotF; }
  Host::GameObject* Go() const { return m_Transform != nullptr ? &m_Transform->GetGameObject() : nullptr; }

  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  const FixMath::FixQuaternion& Rotation() const { return m_Rotation; }
  void SetRotation(const FixMath::FixQuaternion& q);
  const FixMath::FixVector3& V3_Speed() const { return m_V3_Speed; }
  void SetV3_Speed(const FixMath::FixVector3& v) { m_V3_Speed = v; }
  Host::CircleCollider2D* Circle_C2d() const { return m_Circle_C2d; }
  // The collider's radius (0.5 without a collider).
  float Radius() const;
  bool Ack2Shown() const { return m_Ack2Shown; }
  Host::ParticleSystem* Ptc_Clold() const { return m_Ptc_Clold; }

 private:
  void PlaceTransform();
  // The parent is a root standing at the origin, unturned and unscaled.
  bool PlainParent() const;

  FixMath::FixVector3 m_V3_Position;
  FixMath::FixQuaternion m_Rotation;
  FixMath::FixVector3 m_Facing{0, -1, 0};
  FixMath::FixVector3 m_V3_Speed;
  FixMath::FixVector3 m_V3_Acce_Speed;
  int m_SlowDown_Speed = 30;
  int m_Accelerated_Speed = 30;
  int m_Rot_Speed = 100;
  int m_Max_Speed = 5;
  int m_Stop_Speed = 1;
  Host::CircleCollider2D* m_Circle_C2d = nullptr;
  CatPlayer* m_CatPlayer;
  Host::GameObject* m_Go_Ack2 = nullptr;
  Host::ParticleSystem* m_Ptc_Ack2 = nullptr;
  Host::ParticleSystem* m_Ptc_Clold = nullptr;
  bool m_Ack2Shown = false;
  // The aura's delayed switch-on, while it runs.
  uint64_t m_Tweener_Ack2 = 0;
  Host::Transform* m_Transform = nullptr;
  Host::Vector3 m_PosF;
  Host::Quaternion m_RotF;
  // The turn of the last idle step: the steps are all alike.
  float m_LastTurnDegrees = -1.0f;
  FixMath::FixQuaternion m_LastTurn;
};

}  // namespace Corvane::Pelloc

/*
 * Moves and turns a cat in fixed-point numbers and then copies the result to its scene object as
 * floats. Init builds that object from the template and Shut lets go of the pointers into it.
 * Every step that changes the pose ends by placing the transform, which also refreshes the float
 * position that the attack queries read. The transform is never read back into the fixed-point
 * pose, so float rounding in the scene cannot build up in the movement.
 */
#include "games/pelloc/CatActor.h"

#include <string>

#include "framework/CorvaneException.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/tween/TweenManager.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {

using FixMath::Fix64;
using FixMath::FixQuaternion;
using FixMath::FixVector3;

// Clears the velocity but keeps position and rotation, so a pose set before the object exists is
// applied by PlaceTransform below. A missing template or collider throws, while the aura and
// particle children may be absent and are tested for null where used.
bool CatActor::Init() {
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
      PellocAssets::Cat);
  if (!tmpl) throw CorvaneException("Cat template " + std::to_string(PellocAssets::Cat) + " did not load");
  World_Pelloc_Map* map = m_CatPlayer->World().World_Pelloc_MapNode();
  Host::Transform* parent = map != nullptr && map->Go_MainScene() != nullptr ? &map->Go_MainScene()->GetTransform() : nullptr;
  Host::GameObject& go = tmpl->Instantiate(parent);
  go.SetName(std::string(World_PellocConstant::Str_CatPlayerName) + std::to_string(m_CatPlayer->Id()));
  SetGo_Actor(&go);
  m_Transform = &go.GetTransform();
  m_V3_Speed = FixVector3::Zero();
  m_V3_Acce_Speed = FixVector3::Zero();
  m_Go_Ack2 = HostExtension::FindChild(go, "Part_Ack2_Buf");
  m_Ptc_Clold = HostExtension::GetComponentInChildren<Host::ParticleSystem>(go, "Ack_Clold");
  m_Ptc_Ack2 = HostExtension::GetComponentInChildren<Host::ParticleSystem>(go, "Part_Ack2_Buf_Alert");
  m_Circle_C2d = go.GetComponent<Host::CircleCollider2D>();
  if (m_Circle_C2d == nullptr) throw CorvaneException("Cat template has no circle collider");
  m_Ack2Shown = false;
  PlaceTransform();
  return Actor::Init();
}

bool CatActor::Shut() {
  // The pending sequence is stopped while its id is still known; the id 0 means that none is
  // running.
  if (m_Tweener_Ack2 != 0) PresentSafely("Ack2", [&] { Host::Engine::Current().Tweens().Kill(m_Tweener_Ack2); });
  m_Tweener_Ack2 = 0;
  m_Transform = nullptr;
  m_Circle_C2d = nullptr;
  m_Go_Ack2 = nullptr;
  m_Ptc_Ack2 = nullptr;
  m_Ptc_Clold = nullptr;
  return Actor::Shut();
}

// Tells PlaceTransform when local and world pose are the same, which spares the conversion through
// the parents. The comparisons are exact, so the slightest offset, turn or scale takes the general
// path.
bool CatActor::PlainParent() const {
  const Host::Transform* parent = m_Transform != nullptr ? m_Transform->Parent() : nullptr;
  if (parent == nullptr) return true;
  const Host::Vector3 p = parent->LocalPosition(), s = parent->LocalScale();
  const Host::Quaternion q = parent->LocalRotation();
  return parent->Parent() == nullptr && p.x == 0.0f && p.y == 0.0f && p.z == 0.0f && s.x == 1.0f && s.y == 1.0f &&
         s.z == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
}

float CatActor::Radius() const { return m_Circle_C2d != nullptr ? m_Circle_C2d->Radius() : 0.5f; }

void CatActor::SetRotation(const FixQuaternion& q) {
  m_Rotation = q;
  // An unturned cat faces down. A rotation of 90 degrees about z turns (0, -1, 0) into (1, 0, 0),
  // so it then faces right.
  m_Facing = (m_Rotation * FixVector3(0, -1, 0)).Normalized();
  PlaceTransform();
}

void CatActor::RotateByTime(float seconds) {
  // The product in single precision, as every client computes it.
  const float degrees = seconds * static_cast<float>(m_Rot_Speed);
  // The quaternion is rebuilt only when the step's angle changes. At 100 degrees a second, steps
  // of 0.02 seconds all reuse the same turn of about 2 degrees.
  if (degrees != m_LastTurnDegrees) {
    m_LastTurn = FixQuaternion::AngleAxis(Fix64::FromFloat(degrees), FixVector3(0, 0, 1));
    m_LastTurnDegrees = degrees;
  }
  m_Rotation = m_Rotation * m_LastTurn;
  m_Facing = (m_Rotation * FixVector3(0, -1, 0)).Normalized();
  PlaceTransform();
}

// The speed changes before the position, so a step already moves with its new speed. From rest,
// with steps of 0.1 seconds, the speed becomes about 3 and the cat moves 0.3; the next step would
// reach 6, is cut to 5, and moves 0.5.
void CatActor::MoveByTime(float seconds) {
  const Fix64 s = Fix64::FromFloat(seconds);
  m_V3_Speed = m_V3_Speed + (Facing() * Fix64(m_Accelerated_Speed)) * s;
  CheckReachMaxSpeed(Fix64::One());
  m_V3_Position = m_V3_Position + s * m_V3_Speed;
  PlaceTransform();
}

void CatActor::StopByTime(float seconds) {
  const Fix64 s = Fix64::FromFloat(seconds);
  m_V3_Speed = m_V3_Speed - (m_V3_Speed.Normalized() * Fix64(m_SlowDown_Speed)) * s;
  // Without this threshold a braking step could overshoot zero and push the cat backwards. With
  // steps of 0.05 seconds, a speed of 5 falls to about 3.5, 2 and 0.5, and the last becomes
  // exactly zero, which is what IsStop compares with.
  if (m_V3_Speed.Magnitude() <= Fix64(m_Stop_Speed)) m_V3_Speed = FixVector3::Zero();
  m_V3_Position = m_V3_Position + s * m_V3_Speed;
  PlaceTransform();
}

void CatActor::CheckReachMaxSpeed(Fix64 n) {
  // With n = 2 a speed of 8 is left alone, but 10 or more drops to 5, not to 10.
  if (m_V3_Speed.Magnitude() >= Fix64(m_Max_Speed) * n) m_V3_Speed = m_V3_Speed.Normalized() * Fix64(m_Max_Speed);
}

// Replaces the velocity and skips the cap on purpose of the sprint: n = 2 gives 10 and n = 3 gives
// 15. A later MoveByTime would cut either back to 5.
void CatActor::SetSprintSpeed(int n) { m_V3_Speed = (Facing() * Fix64(m_Max_Speed)) * Fix64(n); }

void CatActor::AddSpeed(Host::Vector3 impulse) {
  m_V3_Speed = m_V3_Speed + FixVector3::FromFloat(impulse.x, impulse.y, impulse.z);
  CheckReachMaxSpeed(Fix64(2));
}

void CatActor::SetV3_Position(float x, float y, float z) {
  m_V3_Position = FixVector3::FromFloat(x, y, z);
  if (m_Transform == nullptr) return;
  if (PlainParent()) {
    m_Transform->SetLocalPosition(Host::Vector3(x, y, z));
    m_PosF = Host::Vector3(x, y, z);
    return;
  }
  m_Transform->SetPosition(Host::Vector3(x, y, z));
  // Under a moved, turned or scaled parent the world position can differ slightly from the one
  // given, so the kept copy is read back from the transform.
  m_PosF = m_Transform->Position();
}

void CatActor::Reset() {
  m_V3_Speed = FixVector3::Zero();
  m_V3_Acce_Speed = FixVector3::Zero();
}

void CatActor::SetAck2Active(bool active) {
  // Recorded before the presentation test, so Ack2Shown is the same whether or not this client
  // draws the match.
  m_Ack2Shown = active;
  if (!m_CatPlayer->World().Presenting()) return;
  PresentSafely("Ack2", [&] {
    Host::TweenManager& tweens = Host::Engine::Current().Tweens();
    // Stops an earlier delayed switch-on first; otherwise an aura turned off within the half
    // second would still appear afterwards.
    if (m_Tweener_Ack2 != 0) tweens.Kill(m_Tweener_Ack2);
    m_Tweener_Ack2 = 0;
    if (active) {
      if (m_Ptc_Ack2 != nullptr) {
        HostExtension::SetActive(*m_Ptc_Ack2, true);
        m_Ptc_Ack2->Play();
      }
      // The aura itself follows the alert after half a second.
      if (m_Go_Ack2 != nullptr) {
        // The callback runs later, when the object may be gone, so it holds a handle and checks it
        // instead of keeping the raw pointer.
        Host::Handle<Host::GameObject> aura(m_Go_Ack2);
        Host::Sequence& seq = tweens.CreateSequence();
        seq.AppendInterval(0.5f).AppendCallback([aura] {
          if (Host::GameObject* go = aura.Get()) go->SetActive(true);
        });
        seq.SetTarget(m_Go_Ack2);
        m_Tweener_Ack2 = seq.Id();
      }
    } else {
      if (m_Ptc_Ack2 != nullptr) HostExtension::SetActive(*m_Ptc_Ack2, false);
      if (m_Go_Ack2 != nullptr) m_Go_Ack2->SetActive(false);
    }
  });
}

void CatActor::PlaceTransform() {
  Host::Transform* t = m_Transform;
  if (t == nullptr) return;
  const Host::Vector3 p(m_V3_Position.x.ToFloat(), m_V3_Position.y.ToFloat(), m_V3_Position.z.ToFloat());
  m_RotF = Host::Quaternion(m_Rotation.x.ToFloat(), m_Rotation.y.ToFloat(), m_Rotation.z.ToFloat(),
                            m_Rotation.w.ToFloat());
  if (PlainParent()) {
    // Under an unmoved root the local pose is the world pose.
    t->SetLocalPosition(p);
    t->SetLocalRotation(m_RotF);
    m_PosF = p;
    return;
  }
  t->SetPosition(p);
  t->SetRotation(m_RotF);
  m_PosF = t->Position();
}

}  // namespace Corvane::Pelloc

#pragma once
// Base of the 2D collider components: one collision shape on its scene object's
// layer, standing where the object's transform puts it. The shape is a collider of
// the collision scene of the object's graph from the component's Awake to its
// OnDestroy; its owner is the scene object, so a query's hit leads back to it
// (hit.collider->OwnerAs<Host::GameObject>()).
//
// When changes reach the queries: enabling, disabling, activation (at the object's
// pose of that moment), destruction and changes of the shape act at once; moves of
// the object and changes of its layer wait for the collision scene's Step.
//
// Host floats become fixed point by the float rule (times 2^32 in single precision,
// truncated), so every client gets the same bits.
#include <cstdint>

#include "platform/host/math/Quaternion.h"
#include "platform/host/math/Vector2.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/Component.h"
#include "platform/physics2d/PhysicsScene2D.h"

namespace Host {

class CollisionScene;

class Collider2DComponent : public Component {
 public:
  Vector2 Offset() const { return m_Offset; }
  void SetOffset(Vector2 offset);

  // The collider in the collision scene; null before Awake and after OnDestroy.
  // Changed only through the component.
  const Physics2D::Collider2D* Collider() const { return m_Collider; }

  // Where a transform stands in the collision scene: world position and scale in x
  // and y, and the z part of its world rotation.
  static Physics2D::Pose2D PoseOf(const Transform& transform);

 protected:
  Collider2DComponent() = default;
  // For Clone: the offset carries over; the copy makes its own collider in its
  // graph's collision scene at its Awake.
  Collider2DComponent(const Collider2DComponent& other) : Component(other), m_Offset(other.m_Offset) {}

  // Makes this component's shape in the scene, owned by owner.
  virtual Physics2D::Collider2D& CreateIn(Physics2D::PhysicsScene2D& scene, void* owner,
                                          FixMath::FixVector2 offset, int layer, const Physics2D::Pose2D& pose) = 0;

  // For the shapes' own setters, which act at once.
  Physics2D::Collider2D* MutableCollider() const { return m_Collider; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class CollisionScene;

  // Hands the object's current pose and layer to the collider for the next Step.
  void Follow();
  CollisionScene& Scene() const;

  Vector2 m_Offset;
  Physics2D::Collider2D* m_Collider = nullptr;
  // The object's float pose the collider last took in a step and the graph's
  // transform clock then; invalid after the collider was placed otherwise (enabling).
  struct SeenPose {
    bool valid = false;
    uint64_t clock = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  } m_Seen;
};

}  // namespace Host

#pragma once
// The collision scene of one scene graph (one world): the fixed-point queries over
// the colliders of the graph's objects, and the step that brings them to where
// their objects stand.
//
// Stepped once per frame turn by the match player's step update
// (Corvane::GamePlayer::Update), right after the world's node tree has updated and
// before the frame's input commands act, so the commands and the next turn's nodes
// query the poses of this turn. Nothing else steps it.
#include <utility>
#include <vector>

#include "platform/physics2d/PhysicsScene2D.h"

namespace Host {

class Collider2DComponent;

class CollisionScene {
 public:
  CollisionScene() = default;
  CollisionScene(const CollisionScene&) = delete;
  CollisionScene& operator=(const CollisionScene&) = delete;

  // What the casts run on (RaycastAll, CircleCastAll, RaycastArc).
  const Physics2D::PhysicsScene2D& Queries() const { return m_Scene; }

  // Hands every collider in the queries its object's current pose and layer, then
  // steps the scene by seconds (converted by the float rule).
  void Step(float seconds);

 private:
  friend class Collider2DComponent;

  void Add(Collider2DComponent& component);
  void Remove(Collider2DComponent& component);

  Physics2D::PhysicsScene2D m_Scene;
  // Sorted by collider id, which is creation order: the step walks them in that
  // order. Colliders come and go rarely (the games pool theirs); the step is every turn.
  std::vector<std::pair<Physics2D::ColliderId, Collider2DComponent*>> m_Components;
};

}  // namespace Host

#pragma once
// A circle, box or convex polygon that belongs to an owner (an opaque pointer, such as
// a scene object) and stands where its owner's pose puts it.
//
// Pose changes wait for the scene's Step, as an engine whose transforms are synced at
// its simulation step; enabling, disabling, activation and changes of shape act at once.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/fixmath/FixVector2.h"
#include "platform/physics2d/Pose2D.h"

namespace Physics2D {

class PhysicsScene2D;

enum class ColliderShape : std::uint8_t { Circle, Box, Polygon };

// Stable id by creation order: 1, 2, 3, ... within one scene (0 is never used).
using ColliderId = std::uint32_t;

class alignas(64) Collider2D {
 public:
  static constexpr int MaxPolygonVertices = 8;

  // Only the scene makes colliders.
  class CreateKey {
    friend class PhysicsScene2D;
    CreateKey() = default;
  };
  Collider2D(CreateKey, PhysicsScene2D* scene, ColliderId id, void* owner, ColliderShape shape, int layer,
             const Pose2D& pose);

  ColliderId Id() const { return m_id; }
  void* Owner() const { return m_owner; }
  ColliderShape Shape() const { return m_shape; }

  int Layer() const { return m_layer; }
  void SetLayer(int layer);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // The owner's activation (an inactive scene object's colliders leave the queries).
  bool Active() const { return m_active; }
  void SetActive(bool active);
  bool InQueries() const { return m_enabled && m_active && m_solid; }

  FixMath::FixVector2 Offset() const { return m_offset; }
  void SetOffset(FixMath::FixVector2 offset);
  // Circle: the radius before scaling (the largest scale axis scales it).
  FixMath::Fix64 Radius() const { return m_radius; }
  void SetRadius(FixMath::Fix64 radius);
  // Box: the full width and height before scaling.
  FixMath::FixVector2 Size() const { return m_size; }
  void SetSize(FixMath::FixVector2 size);
  // Polygon: 3 to 8 points of a convex polygon, in either winding; throws
  // std::invalid_argument otherwise.
  std::span<const FixMath::FixVector2> Points() const { return {m_points.data(), m_pointCount}; }
  void SetPoints(std::span<const FixMath::FixVector2> points);
  // The check SetPoints makes, for callers that take points before a collider exists.
  static void CheckPolygon(std::span<const FixMath::FixVector2> points);

  // The pose the next Step applies.
  void SetPose(const Pose2D& pose);
  // Stands at the pose at once, dropping a pending one (an owner that comes back
  // into the queries where it now is).
  void Place(const Pose2D& pose);
  const Pose2D& Pose() const { return m_pose; }
  bool HasPendingPose() const { return m_pending.has_value(); }

  // World geometry of the applied pose.
  FixMath::FixVector2 WorldCentre() const { return m_centre; }
  FixMath::Fix64 WorldRadius() const { return m_worldRadius; }
  // 1 / WorldRadius (0 for a point), for normals on the circle.
  FixMath::Fix64 InverseWorldRadius() const { return m_invWorldRadius; }
  std::span<const FixMath::FixVector2> WorldVertices() const { return {m_vertices.data(), m_vertexCount}; }
  std::span<const FixMath::FixVector2> WorldNormals() const { return {m_normals.data(), m_vertexCount}; }
  // Polygons: the square of the radius of a circle about WorldCentre holding every vertex.
  FixMath::Fix64 BoundingRadiusSquared() const { return m_boundRadiusSq; }
  FixMath::FixVector2 BoundsMin() const { return m_min; }
  FixMath::FixVector2 BoundsMax() const { return m_max; }
  // The bounds lie within the limits of the queries' unchecked arithmetic (SmallFix).
  bool WithinSmallFix() const { return m_small; }

  template <class T>
  T* OwnerAs() const {
    return static_cast<T*>(m_owner);
  }

 private:
  friend class PhysicsScene2D;

  bool ApplyPendingPose();
  void Rebuild();
  void Changed();
  void BuildPolygon(std::span<const FixMath::FixVector2> local);

  // The world geometry first, in a few cache lines: what the queries read.
  ColliderShape m_shape;
  bool m_small = false;
  std::size_t m_vertexCount = 0;
  FixMath::FixVector2 m_centre;
  FixMath::Fix64 m_worldRadius;
  FixMath::Fix64 m_boundRadiusSq;
  FixMath::Fix64 m_invWorldRadius;
  std::array<FixMath::FixVector2, MaxPolygonVertices> m_vertices{};  // counter-clockwise
  std::array<FixMath::FixVector2, MaxPolygonVertices> m_normals{};   // outward, unit length
  FixMath::FixVector2 m_min, m_max;

  PhysicsScene2D* m_scene;
  ColliderId m_id;
  void* m_owner;
  int m_layer = 0;
  bool m_enabled = true;
  bool m_active = true;
  bool m_solid = true;  // false for a polygon of no area, which nothing can hit

  FixMath::FixVector2 m_offset;
  FixMath::Fix64 m_radius{FixMath::Fix64::Half()};
  FixMath::FixVector2 m_size{1, 1};
  std::array<FixMath::FixVector2, MaxPolygonVertices> m_points{};
  std::size_t m_pointCount = 0;

  Pose2D m_pose;
  std::optional<Pose2D> m_pending;
};

}  // namespace Physics2D

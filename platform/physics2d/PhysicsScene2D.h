#pragma once
// The colliders of one scene and the queries over them. Nothing here moves by itself:
// the owner of the scene sets poses and calls Step once per simulation step.
//
// Queries write into the caller's buffer and never allocate. Results are sorted by
// fraction, then by collider id (creation order), and cut at the buffer's size.
// Queries are for one thread at a time (they refresh a shared scan list).
#include <memory>
#include <span>
#include <vector>

#include "platform/fixmath/FixQuaternion.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/FloatTypes.h"
#include "platform/physics2d/PhysicsLayers.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Physics2D {

class PhysicsScene2D {
 public:
  static constexpr int AllLayers = -1;

  PhysicsScene2D();
  ~PhysicsScene2D();
  PhysicsScene2D(const PhysicsScene2D&) = delete;
  PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

  // The project's layer table (one for every scene).
  static const PhysicsLayers& Layers() {
    static constexpr PhysicsLayers kLayers{};
    return kLayers;
  }

  // New colliders stand at the given pose at once. The scene owns them; the references
  // stay valid until Destroy or the scene's end.
  Collider2D& CreateCircle(void* owner, FixMath::Fix64 radius, FixMath::FixVector2 offset = {}, int layer = 0,
                           const Pose2D& pose = {});
  Collider2D& CreateBox(void* owner, FixMath::FixVector2 size, FixMath::FixVector2 offset = {}, int layer = 0,
                        const Pose2D& pose = {});
  Collider2D& CreatePolygon(void* owner, std::span<const FixMath::FixVector2> points, FixMath::FixVector2 offset = {},
                            int layer = 0, const Pose2D& pose = {});
  void Destroy(Collider2D& collider);
  // Every collider of an owner, in id order (for an owner that is destroyed).
  void DestroyOwnedBy(void* owner);

  std::size_t ColliderCount() const { return m_colliders.size(); }
  Collider2D* Find(ColliderId id) const;

  // Moves every collider to its pending pose. The seconds are the step's length; with
  // no dynamics they change nothing else.
  void Step(FixMath::Fix64 seconds);
  void Step(float seconds) { Step(FixMath::Fix64::FromFloat(seconds)); }

  // Every collider of the mask on the segment from origin along direction (normalised
  // here) over distance; a zero direction finds the colliders holding the origin.
  int RaycastAll(FixMath::FixVector2 origin, FixMath::FixVector2 direction, FixMath::Fix64 distance,
                 std::span<RaycastHit2D> hits, int layerMask = AllLayers) const;
  // Every collider of the mask touched by a circle of radius moved from origin along
  // direction over distance; a zero direction (or distance) is an overlap test.
  int CircleCastAll(FixMath::FixVector2 origin, FixMath::Fix64 radius, FixMath::FixVector2 direction,
                    FixMath::Fix64 distance, std::span<RaycastHit2D> hits, int layerMask = AllLayers) const;
  // Three rays along direction turned by base, by base then +angle degrees about z,
  // and by base then -angle; each ray's hits (in scratch) are appended to results
  // unless a hit of the same owner is already there. Returns the results' count; a hit
  // that does not fit throws std::out_of_range and nothing is written past the end.
  int RaycastArc(FixMath::FixVector2 origin, FixMath::FixVector2 direction, FixMath::Fix64 distance,
                 std::span<RaycastHit2D> scratch, std::span<RaycastHit2D> results, int layerMask,
                 const FixMath::FixQuaternion& base, FixMath::Fix64 angleDegrees) const;

  // Float entry points: every value converted by the fixed-point float rule.
  int RaycastAll(Float2 origin, Float2 direction, float distance, std::span<RaycastHit2D> hits,
                 int layerMask = AllLayers) const;
  int CircleCastAll(Float2 origin, float radius, Float2 direction, float distance, std::span<RaycastHit2D> hits,
                    int layerMask = AllLayers) const;
  int RaycastArc(Float2 origin, Float2 direction, float distance, std::span<RaycastHit2D> scratch,
                 std::span<RaycastHit2D> results, int layerMask, FloatQuaternion base, float angleDegrees) const;

 private:
  friend class Collider2D;

  // What the queries scan: the colliders in the queries, sorted by the left edge of
  // their bounds in one compact array rebuilt after changes, which a small scene's
  // queries sweep; a larger scene adds a uniform grid over them: each cell lists the
  // proxies whose bounds meet it, so a query looks only at the cells its segment or
  // box passes. Proxies that would span too many cells are kept apart and looked at
  // by every query.
  struct Proxy {
    FixMath::Fix64 minX, minY, maxX, maxY;
    FixMath::FixVector2 centre, half;  // of the bounds
    unsigned layerBit;
    Collider2D* collider;
  };
  // The proxy is of the mask and its bounds meet the box [lo, hi]. The tests are
  // combined without branches: candidates fail one or another of them at random,
  // which a branch per test would mispredict.
  static bool Meets(const Proxy& p, FixMath::FixVector2 lo, FixMath::FixVector2 hi, unsigned mask) {
    return ((p.layerBit & mask) != 0) & (p.maxX >= lo.x) & (p.minX <= hi.x) & (p.maxY >= lo.y) & (p.minY <= hi.y);
  }
  struct CellRange {
    int x0, y0, x1, y1;  // inclusive
  };

  Collider2D& Add(std::unique_ptr<Collider2D> collider);
  void MarkChanged() { m_proxiesStale = true; }
  void RefreshProxies() const;
  void BuildGrid() const;
  int CellX(FixMath::Fix64 x) const;
  int CellY(FixMath::Fix64 y) const;
  CellRange CellsOf(FixMath::FixVector2 lo, FixMath::FixVector2 hi) const;
  // Calls visit once for each proxy listed in the cells x0..x1 of row y, and for the
  // proxies kept apart once per query (ForEachCandidate's first row does that).
  template <class Visit>
  void VisitRow(int y, int x0, int x1, const Visit& visit) const;
  // Every proxy whose bounds may meet the box [lo, hi], once each; with a ray, only
  // the cells of each row the ray's segment passes. The proxies are refreshed. A is
  // the arithmetic of the ray's cells (see below). The sweep of a small scene is
  // inlined into the query; VisitGrid walks the cells of a larger one.
  template <class A, class Visit>
  void ForEachCandidate(FixMath::FixVector2 lo, FixMath::FixVector2 hi, const FixMath::FixVector2* rayOrigin,
                        FixMath::FixVector2 rayDir, const Visit& visit) const;
  template <class A, class Visit>
  void VisitGrid(FixMath::FixVector2 lo, FixMath::FixVector2 hi, const FixMath::FixVector2* rayOrigin,
                 FixMath::FixVector2 rayDir, const Visit& visit) const;
  // The casts past their set-up, in the arithmetic A: SmallFix when the cast and every
  // proxy lie within its limits, CheckedFix otherwise (the same results, slower).
  template <class A>
  int RaycastCandidates(FixMath::FixVector2 origin, FixMath::FixVector2 dir, FixMath::Fix64 length,
                        std::span<RaycastHit2D> hits, unsigned mask) const;
  template <class A>
  int CircleCastCandidates(FixMath::FixVector2 origin, FixMath::Fix64 radius, FixMath::FixVector2 dir,
                           FixMath::Fix64 length, std::span<RaycastHit2D> hits, unsigned mask) const;

  std::vector<std::unique_ptr<Collider2D>> m_colliders;  // ascending ids
  // The colliders whose pose waits for the next step, in the order they were given one.
  std::vector<Collider2D*> m_pendingPoses;
  ColliderId m_nextId = 1;
  mutable std::vector<Proxy> m_proxies;  // sorted by left edge, then id
  mutable FixMath::Fix64 m_widest;        // the widest proxy, which bounds a sweep
  mutable bool m_allSmall = true;          // every proxy's collider is WithinSmallFix
  mutable bool m_proxiesStale = true;
  // The grid: cells of m_cell square from m_gridOrigin, m_cols by m_rows; cell c lists
  // m_cellItems[m_cellStart[c] .. m_cellStart[c + 1]).
  mutable FixMath::FixVector2 m_gridOrigin;
  mutable FixMath::Fix64 m_cell;
  mutable int m_cellShift = 0;  // m_cell is 2^m_cellShift raw units
  mutable int m_cols = 0, m_rows = 0;
  mutable std::vector<unsigned> m_cellStart, m_cellItems, m_apart;
  // The query that last saw each proxy, so one listed in several cells is seen once.
  mutable std::vector<unsigned> m_seen;
  mutable unsigned m_query = 0;
};

}  // namespace Physics2D

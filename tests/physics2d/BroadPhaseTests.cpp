// The scene's grid must find every collider a cast touches: the queries against the
// same cast tested on every collider, over crowded scenes with shapes of very
// different sizes (one spanning the field), and rays of every slant, zero included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics2d/ShapeQueries.h"
#include "tests/physics2d/SceneFixture.h"

namespace Physics2DTest {
namespace {

class Lcg {
 public:
  explicit Lcg(std::uint64_t s) : m_s(s) {}
  double Uniform(double lo, double hi) {
    m_s = m_s * 6364136223846793005u + 1442695040888963407u;
    return lo + (hi - lo) * static_cast<double>((m_s >> 11) & 0xfffff) / 1048576.0;
  }

 private:
  std::uint64_t m_s;
};

struct Scene {
  PhysicsScene2D scene;
  std::vector<Collider2D*> colliders;
  explicit Scene(int n, std::uint64_t seed) {
    Lcg g(seed);
    for (int i = 0; i < n; ++i) {
      const Pose2D pose = At(g.Uniform(-20, 20), g.Uniform(-12, 12), g.Uniform(0, 360));
      const double size = i == 0 ? 30.0 : g.Uniform(0.05, i % 7 == 0 ? 4.0 : 1.0);
      if (i % 3 == 0) {
        colliders.push_back(&scene.CreateCircle(nullptr, F(size), {}, i % 4, pose));
      } else if (i % 3 == 1) {
        colliders.push_back(&scene.CreateBox(nullptr, V(size * 2, size), {}, i % 4, pose));
      } else {
        const FixVector2 pts[] = {V(size, 0), V(0, size), V(-size, 0), V(0, -size / 2)};
        colliders.push_back(&scene.CreatePolygon(nullptr, pts, {}, i % 4, pose));
      }
    }
  }
};

// The hits every collider gives, sorted as the queries sort them, cut at the size.
template <class Cast>
std::vector<Collider2D*> Expected(const Scene& s, std::size_t size, int mask, Fix64 length, const Cast& cast) {
  std::vector<std::pair<Fix64, Collider2D*>> all;
  for (Collider2D* c : s.colliders) {
    RaycastHit2D hit;
    if (((1 << c->Layer()) & mask) != 0 && cast(*c, &hit))
      all.push_back({length > Fix64() ? hit.distance / length : Fix64(), c});
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->Id() < b.second->Id();
  });
  std::vector<Collider2D*> out;
  for (std::size_t i = 0; i < all.size() && i < size; ++i) out.push_back(all[i].second);
  return out;
}

std::vector<Collider2D*> Got(const std::vector<RaycastHit2D>& hits, int n) {
  std::vector<Collider2D*> out;
  for (int i = 0; i < n; ++i) out.push_back(hits[static_cast<std::size_t>(i)].collider);
  return out;
}

TEST(BroadPhase, QueriesFindWhatEveryColliderGives) {
  for (int n : {1, 16, 300, 1200}) {
    Scene s(n, static_cast<std::uint64_t>(n) * 31 + 7);
    Lcg g(99);
    for (int q = 0; q < 400; ++q) {
      const FixVector2 origin = V(g.Uniform(-26, 26), g.Uniform(-16, 16));
      const double a = g.Uniform(0, 6.2831853);
      // Every eighth ray axis-aligned or nearly so, every sixteenth without direction.
      FixVector2 dir = q % 16 == 0  ? V(0, 0)
                       : q % 8 == 1 ? V(1, 1e-6 * (q % 3))
                       : q % 8 == 2 ? V(1e-7, -1)
                                    : V(std::cos(a), std::sin(a));
      const Fix64 length = F(g.Uniform(0, q % 5 == 0 ? 60 : 10));
      const int mask = q % 3 == 0 ? 0b0101 : PhysicsScene2D::AllLayers;
      // A full buffer drops entries before their distance is worked out: a small one too.
      std::vector<RaycastHit2D> hits(q % 4 == 3 ? 3 : 64);
      const FixVector2 unit = dir.Normalized();

      const int rays = s.scene.RaycastAll(origin, dir, length, hits, mask);
      EXPECT_EQ(Got(hits, rays), Expected(s, hits.size(), mask, length, [&](const Collider2D& c, RaycastHit2D* h) {
                  return Physics2D::detail::RayCollider(c, origin, unit, length, h);
                })) << n << " colliders, ray " << q;

      const Fix64 radius = F(g.Uniform(0, 2));
      const int circles = s.scene.CircleCastAll(origin, radius, dir, length, hits, mask);
      EXPECT_EQ(Got(hits, circles), Expected(s, hits.size(), mask, length, [&](const Collider2D& c, RaycastHit2D* h) {
                  return Physics2D::detail::CircleCast(c, origin, radius, unit, length, h);
                })) << n << " colliders, circle " << q;
    }
  }
}

// Everything a query reports, for comparing two scenes.
std::vector<std::int64_t> Report(const std::vector<RaycastHit2D>& hits, int n) {
  std::vector<std::int64_t> out{n};
  for (int i = 0; i < n; ++i) {
    const RaycastHit2D& h = hits[static_cast<std::size_t>(i)];
    for (Fix64 v : {h.point.x, h.point.y, h.normal.x, h.normal.y, h.fraction, h.distance}) out.push_back(v.Raw());
    out.push_back(h.collider->Id());
  }
  return out;
}

// Scenes and casts within 4,096 units take arithmetic without range checks; one
// collider beyond sends every query down the checked path, which must give the same
// bits.
TEST(BroadPhase, AColliderFarAwayChangesNoResultNearby) {
  for (int n : {40, 300}) {
    Scene near(n, 5), far(n, 5);
    far.scene.CreateBox(nullptr, V(1, 1), {}, 0, At(6000, -6000));
    Lcg g(3);
    for (int q = 0; q < 300; ++q) {
      const FixVector2 origin = V(g.Uniform(-26, 26), g.Uniform(-16, 16));
      const double a = g.Uniform(0, 6.2831853);
      const FixVector2 dir = q % 10 == 0 ? V(0, 0) : V(std::cos(a), std::sin(a));
      const Fix64 length = F(g.Uniform(0, 30)), radius = F(g.Uniform(0, 2));
      std::vector<RaycastHit2D> a1(q % 2 == 0 ? 4 : 64), a2(a1.size());
      EXPECT_EQ(Report(a1, near.scene.RaycastAll(origin, dir, length, a1)),
                Report(a2, far.scene.RaycastAll(origin, dir, length, a2)))
          << n << " colliders, ray " << q;
      EXPECT_EQ(Report(a1, near.scene.CircleCastAll(origin, radius, dir, length, a1)),
                Report(a2, far.scene.CircleCastAll(origin, radius, dir, length, a2)))
          << n << " colliders, circle " << q;
    }
  }
}

}  // namespace
}  // namespace Physics2DTest

// RaycastAll and CircleCastAll (the games' zero-direction overlap) over 16, 64, 256 and
// 1,024 colliders, against Box2D 2.4 on the same scene: static circles, boxes and hexagons
// spread over a 40 x 24 field, 5-entry result buffers, the nearest hits kept.
// The ratios of the medians of repeated runs are printed at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/MedianRatios.h"
#include "platform/physics2d/PhysicsScene2D.h"

#if HAVE_BOX2D
#include <box2d/box2d.h>
#endif

using FixMath::Fix64;
using FixMath::FixVector2;
using Physics2D::Float2;
using Physics2D::PhysicsScene2D;
using Physics2D::Pose2D;
using Physics2D::RaycastHit2D;

namespace {

// One collider in engine-neutral form: both scenes are built from the same list, so they hold the
// same shapes. The angle is in degrees. The size is a circle's radius, half a box's width (its
// height equals the size), and the distance from a hexagon's centre to its two corners on the x
// axis.
struct ShapeDef {
  int kind;  // 0 circle, 1 box, 2 hexagon
  float x, y, size, angle;
};

struct Query {
  Float2 origin, dir;
};

class Lcg {
 public:
  explicit Lcg(std::uint64_t s) : m_s(s) {}
  // The unsigned product wraps modulo 2^64, which serves as the generator's modulus. The top 24
  // bits become the fraction, since a float holds 24 bits exactly: 0x800000 / 16777216 is 0.5, so
  // Uniform(-20, 20) gives 0.
  float Uniform(float lo, float hi) {
    m_s = m_s * 6364136223846793005u + 1442695040888963407u;
    return lo + (hi - lo) * static_cast<float>((m_s >> 40) & 0xffffff) / 16777216.0f;
  }

 private:
  std::uint64_t m_s;
};

// The seed depends on n alone, so every scene of one size is identical. Kinds rotate with i % 3:
// 16 shapes are 6 circles, 5 boxes and 5 hexagons. The field keeps its size, so a larger n also
// means a denser scene and more hits.
std::vector<ShapeDef> MakeShapes(int n) {
  Lcg g(static_cast<std::uint64_t>(n) * 977 + 1);
  std::vector<ShapeDef> v;
  // Braced initialisation evaluates left to right, which fixes the order of the four draws and so
  // the scene.
  for (int i = 0; i < n; ++i) v.push_back({i % 3, g.Uniform(-20, 20), g.Uniform(-12, 12), g.Uniform(0.3f, 1.0f), g.Uniform(0, 360)});
  return v;
}

// The fixed seed gives every benchmark the same 256 queries. Their number must stay a power of two
// that matches the mask in RunQueries.
std::vector<Query> MakeQueries() {
  Lcg g(5);
  std::vector<Query> q;
  for (int i = 0; i < 256; ++i) {
    const float a = g.Uniform(0, 6.2831853f);
    q.push_back({{g.Uniform(-20, 20), g.Uniform(-12, 12)}, {__builtin_cosf(a), __builtin_sinf(a)}});
  }
  return q;
}

constexpr float kRayLength = 8.0f;
constexpr float kCircleRadius = 0.8f;

// Corners in half units, so that they are whole numbers; both scenes scale them by size / 2. With
// size 1, {1, 2} becomes (0.5, 1).
const FixVector2 kHexagon[] = {{2, 0}, {1, 2}, {-1, 2}, {-2, 0}, {-1, -2}, {1, -2}};

struct OurScene {
  PhysicsScene2D scene;
  std::vector<int> owners;
  // Sized once and never grown, because the colliders are given the addresses of its elements as
  // their owners.
  explicit OurScene(int n) : owners(static_cast<std::size_t>(n)) {
    int i = 0;
    for (const ShapeDef& s : MakeShapes(n)) {
      const Pose2D pose = Pose2D::FromFloat({s.x, s.y}, s.angle);
      const Fix64 size = Fix64::FromFloat(s.size);
      void* owner = &owners[static_cast<std::size_t>(i++)];
      if (s.kind == 0) {
        scene.CreateCircle(owner, size, {}, 8, pose);
      } else if (s.kind == 1) {
        scene.CreateBox(owner, {size * 2, size}, {}, 8, pose);
      } else {
        std::array<FixVector2, 6> pts{};
        for (std::size_t k = 0; k < pts.size(); ++k) pts[k] = kHexagon[k] * (size / 2);
        scene.CreatePolygon(owner, pts, {}, 8, pose);
      }
    }
  }
};

// Runs one query per iteration over the fixed query list; the query returns its hit
// count. Reports allocations and hits per query.
template <class Fn>
void RunQueries(benchmark::State& state, Fn query) {
  const std::vector<Query> queries = MakeQueries();
  std::size_t i = 0;
  long long found = 0;
  // Read after the query list is built, so that the list's own allocations are not charged to the
  // queries.
  const long long before = BenchAlloc::Count();
  // The mask wraps the index: query 256 is query 0 again.
  for (auto _ : state) found += query(queries[i++ & 255]);
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_query"] = static_cast<double>(BenchAlloc::Count() - before) / n;
  state.counters["hits_per_query"] = static_cast<double>(found) / n;
}

void Ours_RaycastAll(benchmark::State& state) {
  OurScene s(static_cast<int>(state.range(0)));
  std::array<RaycastHit2D, 5> hits{};
  RunQueries(state, [&](const Query& q) {
    const int n = s.scene.RaycastAll(q.origin, q.dir, kRayLength, hits);
    benchmark::DoNotOptimize(hits.data());
    return n;
  });
}

void Ours_CircleCastAll(benchmark::State& state) {
  OurScene s(static_cast<int>(state.range(0)));
  std::array<RaycastHit2D, 5> hits{};
  RunQueries(state, [&](const Query& q) {
    // With a zero direction the circle stays at the origin; Box2D_CircleOverlap is the counterpart
    // of this query.
    const int n = s.scene.CircleCastAll(q.origin, kCircleRadius, Float2{0, 0}, kCircleRadius, hits);
    benchmark::DoNotOptimize(hits.data());
    return n;
  });
}

BENCHMARK(Ours_RaycastAll)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Apply(BenchRatios::Repeated);
BENCHMARK(Ours_CircleCastAll)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Apply(BenchRatios::Repeated);

#if HAVE_BOX2D

struct Box2DScene {
  b2World world{b2Vec2(0, 0)};
  explicit Box2DScene(int n) {
    for (const ShapeDef& s : MakeShapes(n)) {
      // A default b2BodyDef is a static body, so nothing in this scene moves.
      b2BodyDef def;
      def.position.Set(s.x, s.y);
      // Box2D takes radians: 180 degrees becomes about 3.14159.
      def.angle = s.angle * 0.017453292f;
      b2Body* body = world.CreateBody(&def);
      if (s.kind == 0) {
        b2CircleShape c;
        c.m_radius = s.size;
        // CreateFixture clones the shape, so the local one may go out of scope. Zero density is
        // fine for a static body.
        body->CreateFixture(&c, 0);
      } else if (s.kind == 1) {
        b2PolygonShape p;
        // SetAsBox takes half extents: size 0.5 makes a box 1 wide and 0.5 high, the figures that
        // OurScene passes as full sizes.
        p.SetAsBox(s.size, s.size / 2);
        body->CreateFixture(&p, 0);
      } else {
        b2Vec2 pts[6];
        for (int k = 0; k < 6; ++k)
          pts[k].Set(kHexagon[k].x.ToFloat() * s.size / 2, kHexagon[k].y.ToFloat() * s.size / 2);
        b2PolygonShape p;
        p.Set(pts, 6);
        body->CreateFixture(&p, 0);
      }
    }
    // One step lets the world process its newly made fixtures before timing starts.
    world.Step(1.0f / 30, 1, 1);
  }
};

// Keeps the nearest hits in a 5-entry buffer, as our queries do.
struct Nearest {
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point, normal;
    float fraction;
  };
  std::array<Hit, 5> hits{};
  int count = 0;
  // Insertion into a list sorted by fraction. With 0.1, 0.2, 0.4, 0.5, 0.6 held, adding 0.3 gives
  // pos 2; 0.5 and 0.4 move up one place, 0.6 drops out and count stays 5.
  void Add(const Hit& h) {
    int pos = count;
    while (pos > 0 && hits[static_cast<std::size_t>(pos - 1)].fraction > h.fraction) --pos;
    // Equal fractions keep their order of arrival, so a tie with the last entry of a full buffer
    // is dropped here.
    if (pos >= 5) return;
    for (int k = count < 5 ? count : 4; k > pos; --k) hits[static_cast<std::size_t>(k)] = hits[static_cast<std::size_t>(k - 1)];
    hits[static_cast<std::size_t>(pos)] = h;
    if (count < 5) ++count;
  }
};

struct AllRays : b2RayCastCallback, Nearest {
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Add({f, p, n, fraction});
    // Returning the fraction instead would clip the ray at this hit and lose farther ones.
    return 1.0f;  // keep going: all hits
  }
};

struct Overlaps : b2QueryCallback, Nearest {
  b2CircleShape circle;
  b2Transform at;
  // QueryAABB reports fixtures whose broad-phase boxes overlap, so the exact shape test is still
  // needed. All hits get fraction 0, hence the first five found are kept.
  bool ReportFixture(b2Fixture* f) override {
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
      Add({f, at.p, b2Vec2(0, 0), 0.0f});
    return true;
  }
};

void Box2D_RaycastAll(benchmark::State& state) {
  Box2DScene s(static_cast<int>(state.range(0)));
  RunQueries(state, [&](const Query& q) {
    // A fresh callback for each query, so that count starts at zero.
    AllRays cb;
    const b2Vec2 p1(q.origin.x, q.origin.y);
    // Box2D wants an end point rather than a direction and a length: from (0, 0) along (1, 0) the
    // ray ends at (8, 0).
    const b2Vec2 p2(q.origin.x + q.dir.x * kRayLength, q.origin.y + q.dir.y * kRayLength);
    s.world.RayCast(&cb, p1, p2);
    benchmark::DoNotOptimize(cb.hits.data());
    return cb.count;
  });
}

void Box2D_CircleOverlap(benchmark::State& state) {
  Box2DScene s(static_cast<int>(state.range(0)));
  RunQueries(state, [&](const Query& q) {
    Overlaps cb;
    cb.circle.m_radius = kCircleRadius;
    cb.at.Set(b2Vec2(q.origin.x, q.origin.y), 0);
    b2AABB box;
    box.lowerBound.Set(q.origin.x - kCircleRadius, q.origin.y - kCircleRadius);
    box.upperBound.Set(q.origin.x + kCircleRadius, q.origin.y + kCircleRadius);
    s.world.QueryAABB(&cb, box);
    benchmark::DoNotOptimize(cb.hits.data());
    return cb.count;
  });
}

BENCHMARK(Box2D_RaycastAll)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Apply(BenchRatios::Repeated);
BENCHMARK(Box2D_CircleOverlap)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Apply(BenchRatios::Repeated);

#endif

}  // namespace

int main(int argc, char** argv) {
  BenchRatios::InitializeInterleaved(&argc, argv);
  BenchRatios::Reporter reporter;
  // Must run before the ratios are printed, as the reporter collects the results here.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios of this run (medians):\n");
  // These sizes must match the Arg values registered above, since results are looked up by names
  // such as "Ours_RaycastAll/16".
  for (const char* n : {"16", "64", "256", "1024"}) {
    reporter.PrintRatio(std::string("RaycastAll / Box2D ray cast, ") + n + " colliders",
                        std::string("Ours_RaycastAll/") + n, std::string("Box2D_RaycastAll/") + n);
    reporter.PrintRatio(std::string("CircleCastAll / Box2D circle overlap, ") + n + " colliders",
                        std::string("Ours_CircleCastAll/") + n, std::string("Box2D_CircleOverlap/") + n);
  }
  // The collider count grows 64-fold here: a cost proportional to it would give a ratio near 64, a
  // constant cost one near 1.
  for (const char* q : {"Ours_RaycastAll", "Ours_CircleCastAll", "Box2D_RaycastAll", "Box2D_CircleOverlap"})
    reporter.PrintRatio(std::string("growth 16 -> 1024 colliders, ") + q, std::string(q) + "/1024",
                        std::string(q) + "/16");
  benchmark::Shutdown();
  return 0;
}

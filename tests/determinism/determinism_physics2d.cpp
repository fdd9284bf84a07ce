// A moving field of colliders queried every step: the hits every client must agree on.
#include <array>
#include <vector>

#include "platform/physics2d/PhysicsScene2D.h"
#include "tests/determinism/GoldenPrinter.h"

using namespace Determinism;
using FixMath::Fix64;
using FixMath::FixVector2;
using Physics2D::Collider2D;
using Physics2D::PhysicsScene2D;
using Physics2D::Pose2D;
using Physics2D::RaycastHit2D;

namespace {

// Fills a scene with 48 circles, boxes and hexagons, moves them for 300 turns and digests what
// rays, circle casts and an arc of rays hit. Each turn sets the poses, steps the scene, draws one
// origin and direction, and runs the queries against that same field. Bodies and queries draw from
// one sequence, so a draw added or removed anywhere changes what follows it. Each turn's digest
// feeds the final one, while selected turns print their hits or digest to show where two clients
// part.
struct Body {
  Collider2D* collider;
  FixVector2 position;
  FixVector2 velocity;
  // Starts at zero, so the first turn's SetPose replaces the angle the collider was created with.
  Fix64 angle;
  Fix64 spin;
};

// Adds the count first, so a query without hits still marks the digest. The order of the hits
// counts too, and n must not exceed the span.
void AddHits(Digest& d, std::span<const RaycastHit2D> hits, int n) {
  d.Add(n);
  for (int i = 0; i < n; ++i) {
    const RaycastHit2D& h = hits[static_cast<std::size_t>(i)];
    // The id stands for the collider because its address may differ from run to run.
    d.Add(static_cast<std::uint64_t>(h.collider->Id()));
    d.Add(h.point.x.Raw());
    d.Add(h.point.y.Raw());
    d.Add(h.normal.x.Raw());
    d.Add(h.normal.y.Raw());
    d.Add(h.fraction.Raw());
  }
}

void PrintHits(const char* name, std::span<const RaycastHit2D> hits, int n) {
  std::printf("%s %d", name, n);
  for (int i = 0; i < n; ++i) {
    const RaycastHit2D& h = hits[static_cast<std::size_t>(i)];
    std::printf(" [%u %lld %lld %lld %lld %lld]", h.collider->Id(), static_cast<long long>(h.point.x.Raw()),
                static_cast<long long>(h.point.y.Raw()), static_cast<long long>(h.normal.x.Raw()),
                static_cast<long long>(h.normal.y.Raw()), static_cast<long long>(h.fraction.Raw()));
  }
  std::printf("\n");
}

}  // namespace

int main() {
  PhysicsScene2D scene;
  Sequence s(2024);
  std::array<int, 64> owners{};
  std::vector<Body> bodies;
  const auto coord = [&](int range) {
    return Fix64::FromRaw(s.Between(-(std::int64_t{range} << 32), std::int64_t{range} << 32));
  };
  // Raw bounds of 0.25 and 1.5, so no extent is zero; with the added half, a scale lies between
  // 0.75 and 2.
  const auto size = [&] { return Fix64::FromRaw(s.Between(std::int64_t{1} << 30, std::int64_t{3} << 31)); };
  for (int i = 0; i < 48; ++i) {
    // One draw per statement: arguments of one call have no fixed evaluation order.
    const FixVector2 p{coord(10), coord(6)};
    const Fix64 angle = coord(180);
    const FixVector2 scale{size() + Fix64::Half(), size() + Fix64::Half()};
    const Pose2D pose = Pose2D::FromDegrees(p, angle, scale);
    const FixVector2 offset{coord(1), coord(1)};
    const FixVector2 extent{size(), size()};
    // The same remainder picks the shape, so circles are on layer 8, boxes on 9 and hexagons on
    // 10.
    const int layer = 8 + i % 3;
    Collider2D* c = nullptr;
    switch (i % 3) {
      // A circle uses extent.x alone, but extent.y is drawn for it as well, which keeps the number
      // of draws equal for all shapes.
      case 0: c = &scene.CreateCircle(&owners[static_cast<std::size_t>(i)], extent.x, offset, layer, pose); break;
      case 1: c = &scene.CreateBox(&owners[static_cast<std::size_t>(i)], extent, offset, layer, pose); break;
      default: {
        const FixVector2 hexagon[] = {{2, 0}, {1, 2}, {-1, 2}, {-2, 0}, {-1, -2}, {1, -2}};
        std::array<FixVector2, 6> pts{};
        for (std::size_t k = 0; k < pts.size(); ++k) pts[k] = hexagon[k] * extent.x;
        // Halving the index lets some hexagons share an owner with another shape: hexagon 8 takes
        // owner 4, which box 4 has too.
        c = &scene.CreatePolygon(&owners[static_cast<std::size_t>(i / 2)], pts, offset, layer, pose);
      }
    }
    bodies.push_back({c, p, {coord(3), coord(3)}, Fix64(), coord(90)});
  }

  const Fix64 step = Fix64::FromFloat(0.033333335f);
  std::array<RaycastHit2D, 5> hits{};
  std::array<RaycastHit2D, 5> scratch{};
  std::array<RaycastHit2D, 16> arc{};
  const int mask = scene.Layers().GetMask({"Obstacles", "Player"});
  Digest all;
  for (int turn = 1; turn <= 300; ++turn) {
    for (Body& b : bodies) {
      b.position += b.velocity * step;
      // Turns the velocity but leaves the position past the edge, by at most about 0.1, until the
      // next step carries it back.
      if (Fix64::Abs(b.position.x) > Fix64(10)) b.velocity.x = -b.velocity.x;
      if (Fix64::Abs(b.position.y) > Fix64(6)) b.velocity.y = -b.velocity.y;
      b.angle += b.spin * step;
      b.collider->SetPose(Pose2D::FromDegrees(b.position, b.angle, b.collider->Pose().scale));
    }
    // Multiples of 14 switch a body off and the other multiples of 7 set one on. As 7 * 48 = 336
    // exceeds 300 turns, no body is picked twice, so body 14, switched off at turn 14, stays off.
    if (turn % 7 == 0) bodies[static_cast<std::size_t>(turn % 48)].collider->SetEnabled(turn % 14 != 0);
    scene.Step(step);

    Digest d;
    const FixVector2 origin{coord(10), coord(6)};
    const FixVector2 dir{coord(1), coord(1)};
    const Fix64 facing = coord(180);
    int n = scene.RaycastAll(origin, dir, Fix64(12), hits, mask);
    AddHits(d, hits, n);
    if (turn % 50 == 0) PrintHits("ray", hits, n);
    // A zero direction makes this cast an overlap test around the origin; the mask of -1 has all
    // layer bits set.
    n = scene.CircleCastAll(origin, Fix64::Half(), FixVector2(), Fix64::Half(), hits, -1);
    AddHits(d, hits, n);
    if (turn % 50 == 0) PrintHits("overlap", hits, n);
    n = scene.CircleCastAll(origin, Fix64::FromFloat(0.3f), dir, Fix64(8), hits, mask);
    AddHits(d, hits, n);
    if (turn % 50 == 0) PrintHits("circle_cast", hits, n);
    n = scene.RaycastAll(Physics2D::Float2{origin.x.ToFloat(), origin.y.ToFloat()}, Physics2D::Float2{0, -1}, 0.2f,
                         hits, -1);
    AddHits(d, hits, n);
    n = scene.RaycastArc(origin, FixVector2::Down(), Fix64::FromFloat(1.5f), scratch, arc, -1,
                         FixMath::FixQuaternion::RotationZ(facing), Fix64(30));
    AddHits(d, arc, n);
    all.Add(d.Value());
    if (turn % 25 == 0) {
      std::printf("turn %d ", turn);
      PrintDigest("queries", d);
    }
  }
  PrintDigest("all_turns", all);
  return 0;
}

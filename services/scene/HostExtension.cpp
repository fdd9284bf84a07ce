/*
 * Gathers stateless helpers for child objects, 2D casts, animators and vectors. The child removers
 * share one routine and differ in the test they hand it. The NonAlloc casts convert the vectors
 * and pass the caller's buffer straight to the physics scene, while the vector-returning casts
 * call them repeatedly with a larger buffer until the result is known to be complete. The arc cast
 * alone keeps memory between calls, one buffer for each thread.
 */
#include "services/scene/HostExtension.h"

#include <algorithm>
#include <cmath>

#include "framework/CorvaneException.h"
#include "platform/host/scene/SceneGraph.h"

namespace Corvane {

namespace {

Physics2D::Float2 F2(Host::Vector2 v) { return {v.x, v.y}; }

// Destroys the direct children that pass the test; the list is read first, since
// destroying changes it.
template <typename Pred>
void DestroyChildren(Host::GameObject& object, Pred pred) {
  std::vector<Host::GameObject*> doomed;
  auto& t = object.GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) {
    Host::GameObject& child = t.GetChild(i).GetGameObject();
    if (pred(child)) doomed.push_back(&child);
  }
  for (Host::GameObject* child : doomed) child->Graph().Destroy(*child);
}

}  // namespace

void HostExtension::ForeachChild(Host::Transform& transform, const std::function<void(Host::Transform&)>& action) {
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) action(transform.GetChild(i));
}

// The test is the child's own flag, so a child switched on under an inactive parent is destroyed
// too.
void HostExtension::DestoryActiveChild(Host::GameObject& object) {
  DestroyChildren(object, [](Host::GameObject& child) { return child.ActiveSelf(); });
}

// The match is case-sensitive and may be anywhere in the name. An empty text is found in every
// name, so it destroys all direct children.
void HostExtension::DestoryChildWhereNameContain(Host::GameObject& object, std::string_view text) {
  DestroyChildren(object, [text](Host::GameObject& child) { return child.Name().find(text) != std::string::npos; });
}

// Children are compared by address, not by name. An empty list keeps none, and an entry that is
// not a direct child has no effect.
void HostExtension::DestoryChildExcept(Host::GameObject& object, std::span<Host::GameObject* const> keep) {
  DestroyChildren(object, [keep](Host::GameObject& child) {
    return std::find(keep.begin(), keep.end(), &child) == keep.end();
  });
}

// Scales up, rounds to a whole number and scales back, in double so that the float's own digits
// survive the multiplication. For example 1.25 with 1 digit becomes 12.5, then 12, then 1.2. The
// halves-to-even rule comes from nearbyint under the default rounding mode.
float HostExtension::Round(float value, int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

// Rounds the world position, not the local one, so under a moved parent the local numbers need not
// come out round.
void HostExtension::CutOutV3(Host::Transform& transform, int digits) {
  Host::Vector3 p = transform.Position();
  transform.SetPosition({Round(p.x, digits), Round(p.y, digits), Round(p.z, digits)});
}

Host::GameObject* HostExtension::FindChild(Host::GameObject& object, std::string_view path) {
  Host::Transform* found = object.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

int HostExtension::RaycastAll_NonAlloc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin,
                                       Host::Vector2 direction, float distance, std::span<RaycastHit2D> hits,
                                       int layerMask) {
  return scene.RaycastAll(F2(origin), F2(direction), distance, hits, layerMask);
}

int HostExtension::CircleCastAll_NonAlloc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin,
                                          Host::Vector2 direction, float distance, std::span<RaycastHit2D> hits,
                                          int layerMask) {
  // The distance goes in twice, as radius and as length: 2 means a circle of radius 2 moved by 2,
  // whose far edge ends 4 from the origin.
  return scene.CircleCastAll(F2(origin), distance, F2(direction), distance, hits, layerMask);
}

std::vector<HostExtension::RaycastHit2D> HostExtension::RaycastAll(const Physics2D::PhysicsScene2D& scene,
                                                                   Host::Vector2 origin, Host::Vector2 direction,
                                                                   float distance, int layerMask) {
  // Grows until every hit fits.
  std::vector<RaycastHit2D> hits(16);
  for (;;) {
    int n = RaycastAll_NonAlloc(scene, origin, direction, distance, hits, layerMask);
    // A full buffer may have cut hits off, so the result is accepted only with at least one slot
    // free. With 15 hits the first cast is enough; with exactly 16 the buffer doubles to 32 and
    // the cast runs again.
    if (n < static_cast<int>(hits.size())) {
      hits.resize(static_cast<std::size_t>(n));
      return hits;
    }
    hits.resize(hits.size() * 2);
  }
}

std::vector<HostExtension::RaycastHit2D> HostExtension::CircleCastAll(const Physics2D::PhysicsScene2D& scene,
                                                                      Host::Vector2 origin, Host::Vector2 direction,
                                                                      float distance, int layerMask) {
  std::vector<RaycastHit2D> hits(16);
  for (;;) {
    int n = CircleCastAll_NonAlloc(scene, origin, direction, distance, hits, layerMask);
    // The same strict test as in RaycastAll: a count equal to the size means another cast.
    if (n < static_cast<int>(hits.size())) {
      hits.resize(static_cast<std::size_t>(n));
      return hits;
    }
    hits.resize(hits.size() * 2);
  }
}

int HostExtension::Raycast_Arc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin, Host::Vector2 direction,
                               float distance, std::span<RaycastHit2D> scratch, std::span<RaycastHit2D> results,
                               int layerMask, Physics2D::FloatQuaternion baseRotation, float angleDegrees) {
  // The scene's arc cast refuses results that do not fit; here they are cut at the
  // buffer instead, so a crowded arc never ends a turn with an error. The distinct
  // hits of three rays are at most three scratch buffers; the room for them is
  // kept between calls, so steady use allocates nothing.
  thread_local std::vector<RaycastHit2D> room;
  const std::size_t needed = scratch.size() * 3;
  if (room.size() < needed) room.resize(needed);
  // The span is limited to the size needed now, since the kept buffer may be larger from an
  // earlier call: a scratch of 8 gives 24 slots even when the room holds 60.
  int n = scene.RaycastArc(F2(origin), F2(direction), distance, scratch, std::span<RaycastHit2D>(room.data(), needed),
                           layerMask, baseRotation, angleDegrees);
  // The count returned is that of the hits copied, not of those found: 10 hits with room for 4
  // give 4.
  n = std::min<int>(n, static_cast<int>(results.size()));
  std::copy_n(room.begin(), n, results.begin());
  return n;
}

void HostExtension::PlayAnimator(Host::GameObject& object, std::string_view state) {
  // An object without an animator is left alone. The "speed" parameter is not set here, unlike in
  // the two order forms.
  if (auto* animator = object.GetComponent<Host::Animator>()) PlayAnim(*animator, state);
}

void HostExtension::PlayOrder(Host::Animator& animator, std::string_view state) {
  animator.SetFloat("speed", 1.0f);
  animator.Play(state);
}

void HostExtension::PlayReverseOrder(Host::Animator& animator, std::string_view state) {
  animator.SetFloat("speed", -1.0f);
  animator.Play(state);
}

Host::GameObject& HostExtension::InstanceGo(Host::GameObject& parent, const Host::GameObjectTemplate& tmpl,
                                            const std::function<void(Host::GameObject&)>& action) {
  // Checked before the copy is made, so a missing action leaves no half-placed object in the
  // scene.
  if (!action) throw CorvaneException("InstanceGo needs an action");
  Host::GameObject& object = tmpl.Instantiate(nullptr);
  object.GetTransform().SetParent(&parent.GetTransform(), true);
  // Must follow SetParent, which keeps the world pose and so rewrites the local values. The
  // rotation is not reset, and the action runs last, on an object already in place.
  object.GetTransform().SetLocalPosition(Host::Vector3(0.0f, 0.0f, 0.0f));
  object.GetTransform().SetLocalScale(Host::Vector3(1.0f, 1.0f, 1.0f));
  action(object);
  return object;
}

Host::Vector3 HostExtension::V3RotateAround(Host::Vector3 v, Host::Vector3 axis, float angleDegrees) {
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  // An axis of length zero has no direction; returning the vector unchanged avoids dividing by
  // zero below.
  if (length == 0.0f) return v;
  const float kx = axis.x / length, ky = axis.y / length, kz = axis.z / length;
  const float a = angleDegrees * 0.017453292f;
  const float c = std::cos(a), s = std::sin(a);
  // The part of the vector along the axis, which the turn leaves as it is. For v = (1, 0, 0), axis
  // (0, 0, 2) and 90 degrees, k is (0, 0, 1) and the dot is 0, so the result is (0, 1, 0) up to
  // float error.
  const float dot = kx * v.x + ky * v.y + kz * v.z;
  // Rodrigues: v cos a + (k x v) sin a + k (k . v)(1 - cos a).
  return {v.x * c + (ky * v.z - kz * v.y) * s + kx * dot * (1 - c),
          v.y * c + (kz * v.x - kx * v.z) * s + ky * dot * (1 - c),
          v.z * c + (kx * v.y - ky * v.x) * s + kz * dot * (1 - c)};
}

void HostExtension::RaycastHit2D_Foreach(std::span<const RaycastHit2D> hits,
                                         const std::function<void(const RaycastHit2D&)>& action) {
  // An empty action means no work here, whereas InstanceGo throws for one.
  if (!action) return;
  for (const auto& hit : hits) action(hit);
}

}  // namespace Corvane

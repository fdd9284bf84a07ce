#pragma once
// Scene-object and 2D-cast helpers used throughout the client. The casts write
// into buffers the caller owns, so per-frame queries allocate nothing.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/present/Animator.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/Transform.h"
#include "platform/host/math/Vector2.h"
#include "platform/host/math/Vector3.h"
#include "platform/physics2d/PhysicsScene2D.h"

namespace Corvane {

struct HostExtension {
  using RaycastHit2D = Physics2D::RaycastHit2D;

  // Calls the action with each direct child, the count read again before every step.
  static void ForeachChild(Host::Transform& transform, const std::function<void(Host::Transform&)>& action);
  static void DestoryActiveChild(Host::GameObject& object);
  static void DestoryChildWhereNameContain(Host::GameObject& object, std::string_view text);
  static void DestoryChildExcept(Host::GameObject& object, std::span<Host::GameObject* const> keep);

  // The value rounded to that many decimals, halves to even (2.5 gives 2, 3.5 gives 4).
  static float Round(float value, int digits);
  static void CutOutV3(Host::Transform& transform, int digits);
  // Switches the particle system's scene object on or off.
  static void SetActive(Host::ParticleSystem& particles, bool active) { particles.GetGameObject().SetActive(active); }

  // The object at the path below it; none when there is none.
  static Host::GameObject* FindChild(Host::GameObject& object, std::string_view path);
  template <class T>
  static T* GetComponentInChildren(Host::GameObject& object, std::string_view path) {
    Host::GameObject* found = FindChild(object, path);
    return found ? found->GetComponentInChildren<T>(true) : nullptr;
  }
  template <class T>
  static T& GetOrAddComponent(Host::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }

  // 2D casts against the scene's colliders of the mask; the hits go to the
  // caller's buffer, nearest first, at most its size.
  static int RaycastAll_NonAlloc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin, Host::Vector2 direction,
                                 float distance, std::span<RaycastHit2D> hits, int layerMask);
  // A circle of radius `distance` cast over that same distance; a zero direction
  // is an overlap test.
  static int CircleCastAll_NonAlloc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin,
                                    Host::Vector2 direction, float distance, std::span<RaycastHit2D> hits,
                                    int layerMask);
  static std::vector<RaycastHit2D> RaycastAll(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin,
                                              Host::Vector2 direction, float distance, int layerMask);
  static std::vector<RaycastHit2D> CircleCastAll(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin,
                                                 Host::Vector2 direction, float distance, int layerMask);
  // Three rays: the direction turned by the base rotation, then by it and +angle
  // and -angle degrees about the forward axis. Hits of a scene object already in
  // the results are left out; the results stop at the buffer's size (the hits
  // that do not fit are dropped, never written past it). Returns the count.
  static int Raycast_Arc(const Physics2D::PhysicsScene2D& scene, Host::Vector2 origin, Host::Vector2 direction,
                         float distance, std::span<RaycastHit2D> scratch, std::span<RaycastHit2D> results,
                         int layerMask, Physics2D::FloatQuaternion baseRotation, float angleDegrees);
  static void RaycastHit2D_Foreach(std::span<const RaycastHit2D> hits, const std::function<void(const RaycastHit2D&)>& action);

  // Animators: play a state from its start; the order forms set the "speed"
  // parameter to 1 or -1 first.
  static void PlayAnimator(Host::GameObject& object, std::string_view state);
  static void PlayAnim(Host::Animator& animator, std::string_view state) { animator.Play(state); }
  static void PlayOrder(Host::Animator& animator, std::string_view state);
  static void PlayReverseOrder(Host::Animator& animator, std::string_view state);

  // A copy of the template under the parent (keeping its world pose), local
  // position 0 and scale 1, handed to the action (which is required).
  static Host::GameObject& InstanceGo(Host::GameObject& parent, const Host::GameObjectTemplate& tmpl,
                                      const std::function<void(Host::GameObject&)>& action);
  // The vector turned by the angle (degrees) about the axis.
  static Host::Vector3 V3RotateAround(Host::Vector3 vector, Host::Vector3 axis, float angleDegrees);

  static Host::Vector2 ToVector2(Host::Vector3 v) { return {v.x, v.y}; }
  static Host::Vector3 ToVector3(Host::Vector2 v) { return {v.x, v.y, 0.0f}; }
};

}  // namespace Corvane

#pragma once
// Vector and transform shortcuts the games use.
#include <string>
#include <vector>

#include "platform/host/math/Color.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Transform.h"
#include "platform/host/math/Vector2.h"

namespace Corvane {

struct ExpandMethod {
  // Texts joined by "|", numbers in the shortest form that reads back the same float.
  static std::string ToSaveString(Host::Vector3 v);
  static std::string ToSaveString(Host::Vector2 v);
  static std::string ToSaveString(Host::Color c);
  static std::string ToSaveString(const std::vector<std::string>& items);

  // Turns in the XZ plane by the angle in degrees (the two sign conventions), and
  // a position about a centre.
  static Host::Vector3 Vector3RotateInXZ(Host::Vector3 dir, float angle);
  static Host::Vector3 Vector3RotateInXZ2(Host::Vector3 dir, float angle);
  static Host::Vector3 PostionRotateInXZ(Host::Vector3 position, Host::Vector3 center, float angle);
  // The angle from dir to aim in degrees, 0 to 360 by the turn's side.
  static float GetRotationAngle(Host::Vector3 dir, Host::Vector3 aim);
  // Switches the object only when its own active flag differs.
  static void SetActiveOptimize(Host::GameObject& object, bool active);
  // Every particle system on the object and below it.
  static void RecursionPlay(Host::GameObject& object);
  static void RecursionStop(Host::GameObject& object);
  static void RecursionPause(Host::GameObject& object);

  // The unsigned angle in degrees between the vectors, negated when the z of their
  // cross product is 0 or less (so equal vectors give -0).
  static float Vector2Angle(Host::Vector2 from, Host::Vector2 to);
  // Sets the local scale, and with the flag that of every descendant.
  static void SetScale(Host::Transform& transform, Host::Vector3 scale, bool recursive);
};

}  // namespace Corvane

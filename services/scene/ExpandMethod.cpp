#include "services/scene/ExpandMethod.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/host/present/ParticleSystem.h"

namespace Corvane {

float ExpandMethod::Vector2Angle(Host::Vector2 from, Host::Vector2 to) {
  const float denominator = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
  float angle = 0.0f;
  if (denominator >= 1e-15f) {
    const float dot = std::clamp((from.x * to.x + from.y * to.y) / denominator, -1.0f, 1.0f);
    angle = std::acos(dot) * 57.29578f;
  }
  const float crossZ = from.x * to.y - from.y * to.x;
  return crossZ <= 0.0f ? -angle : angle;
}

namespace {

std::string Num(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

template <typename F>
void EachParticleSystem(Host::GameObject& object, F f) {
  for (auto* ps : object.GetComponents<Host::ParticleSystem>()) f(*ps);
  auto& t = object.GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) EachParticleSystem(t.GetChild(i).GetGameObject(), f);
}

}  // namespace

std::string ExpandMethod::ToSaveString(Host::Vector3 v) { return Num(v.x) + "|" + Num(v.y) + "|" + Num(v.z); }
std::string ExpandMethod::ToSaveString(Host::Vector2 v) { return Num(v.x) + "|" + Num(v.y); }
std::string ExpandMethod::ToSaveString(Host::Color c) {
  return Num(c.r) + "|" + Num(c.g) + "|" + Num(c.b) + "|" + Num(c.a);
}
std::string ExpandMethod::ToSaveString(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
  return out;
}

Host::Vector3 ExpandMethod::Vector3RotateInXZ(Host::Vector3 d, float angle) {
  const float a = angle * 0.017453292f;
  return {d.x * std::cos(a) - d.z * std::sin(a), d.y, d.x * std::sin(a) + d.z * std::cos(a)};
}

Host::Vector3 ExpandMethod::Vector3RotateInXZ2(Host::Vector3 d, float angle) {
  const float a = angle * 0.017453292f;
  return {d.x * std::cos(a) + d.z * std::sin(a), d.y, d.z * std::cos(a) - d.x * std::sin(a)};
}

Host::Vector3 ExpandMethod::PostionRotateInXZ(Host::Vector3 p, Host::Vector3 c, float angle) {
  const float a = angle * -0.017453292f;
  const float dx = p.x - c.x, dz = p.z - c.z;
  return {dx * std::cos(a) - dz * std::sin(a) + c.x, p.y, dx * std::sin(a) + dz * std::cos(a) + c.z};
}

float ExpandMethod::GetRotationAngle(Host::Vector3 dir, Host::Vector3 aim) {
  const float dot = std::clamp(dir.x * aim.x + dir.y * aim.y + dir.z * aim.z, -1.0f, 1.0f);
  const float g = std::acos(dot) * 180.0f / 3.14159265f;
  if (g != 0.0f && g != 180.0f && dir.x * aim.z - dir.z * aim.x >= 0.0f) return 360.0f - g;
  return g;
}

void ExpandMethod::SetActiveOptimize(Host::GameObject& object, bool active) {
  if (object.ActiveSelf() != active) object.SetActive(active);
}

void ExpandMethod::RecursionPlay(Host::GameObject& object) {
  EachParticleSystem(object, [](Host::ParticleSystem& ps) { ps.Play(); });
}

void ExpandMethod::RecursionStop(Host::GameObject& object) {
  EachParticleSystem(object, [](Host::ParticleSystem& ps) { ps.Stop(); });
}

void ExpandMethod::RecursionPause(Host::GameObject& object) {
  EachParticleSystem(object, [](Host::ParticleSystem& ps) { ps.Pause(); });
}

void ExpandMethod::SetScale(Host::Transform& transform, Host::Vector3 scale, bool recursive) {
  transform.SetLocalScale(scale);
  if (!recursive) return;
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetScale(transform.GetChild(i), scale, true);
}

}  // namespace Corvane

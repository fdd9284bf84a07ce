#pragma once
// Position, rotation and scale of one scene object relative to its parent, and its
// place in the hierarchy: parent and ordered children. Every scene object has
// exactly one, owned by the object.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/math/Quaternion.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_GameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return m_GameObject; }

  // Local pose, relative to the parent (or the world for a root).
  Vector3 LocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(Vector3 p) {
    m_LocalPosition = p;
    Touch();
  }
  Quaternion LocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(Quaternion q) {
    m_LocalRotation = q;
    Touch();
  }
  Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 LocalScale() const { return m_LocalScale; }
  void SetLocalScale(Vector3 s) {
    m_LocalScale = s;
    Touch();
  }

  // World pose, through every parent.
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  Vector3 LossyScale() const;  // product of the scales up the chain (rotations ignored)
  // Position, Rotation and LossyScale in one walk up the chain, with the same
  // operations in the same order, so the same bits.
  void WorldPose(Vector3& position, Quaternion& rotation, Vector3& lossyScale) const;

  // The graph's transform clock when this transform's local pose or parent last
  // changed, and the newest such stamp up the chain: nothing in the chain moved since
  // any clock value at or above ChainStamp().
  uint64_t Stamp() const { return m_Stamp; }
  uint64_t ChainStamp() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }

  // Hierarchy. A null parent makes the object a root of the scene it is in.
  // With worldPositionStays the world pose is kept, else the local one. Parenting
  // under itself, a descendant, a destroyed object or an object of another scene
  // graph throws std::invalid_argument.
  Transform* Parent() const { return m_Parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  bool IsChildOf(const Transform& other) const;  // true for itself too

  size_t ChildCount() const { return m_Children.size(); }
  Transform& GetChild(size_t index) const;  // std::out_of_range past the end
  const std::vector<Transform*>& Children() const { return m_Children; }
  // The descendant at "a/b/c" (names of direct children step by step, inactive
  // ones included), or null.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Position among the siblings (the scene's roots for a root object).
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);  // clamped to the last place
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class SceneGraph;
  friend class GameObject;

  void Touch();

  GameObject& m_GameObject;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale = Vector3::One();
  uint64_t m_Stamp = 0;
};

}  // namespace Host

/*
 * Stores only local pose and parent/child links, and works out world values on demand by going up
 * the parent chain. World setters convert back into the parent's space before storing. Pose
 * setters and SetParent finish with Touch, which takes a new stamp from the graph; that stamp is
 * not pushed down to children, so ChainStamp looks upwards for it. A transform without a parent is
 * listed among its scene's roots, which is why the sibling methods have two branches.
 */
#include "platform/host/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Scene.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

Vector3 Transform::Position() const {
  return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::Touch() { m_Stamp = m_GameObject.Graph().NextTransformStamp(); }

// Takes the maximum along the chain: an own stamp of 3 under a parent at 7 and a grandparent at 5
// gives 7. A moved ancestor is noticed this way although the descendant's own stamp stays the
// same.
uint64_t Transform::ChainStamp() const {
  uint64_t newest = m_Stamp;
  for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) newest = newest > t->m_Stamp ? newest : t->m_Stamp;
  return newest;
}

void Transform::SetPosition(Vector3 world) {
  m_LocalPosition = m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world;
  Touch();
}

Quaternion Transform::Rotation() const {
  return m_Parent != nullptr ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent * local, so local is the parent's inverse times world. Quaternion
  // products do not commute, so the factors must stay in this order.
  m_LocalRotation = m_Parent != nullptr ? m_Parent->Rotation().Inverse() * world : world;
  Touch();
}

Vector3 Transform::LossyScale() const {
  return m_Parent != nullptr ? Vector3::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

void Transform::WorldPose(Vector3& position, Quaternion& rotation, Vector3& lossyScale) const {
  if (m_Parent == nullptr) {
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    lossyScale = m_LocalScale;
    return;
  }
  m_Parent->WorldPose(position, rotation, lossyScale);
  // At this point the three outputs still hold the parent's world pose, so position has to be
  // computed before rotation and scale are overwritten. With an unrotated parent at x = 10 and
  // scale 2, a local x of 1 gives 10 + 2 * 1 = 12.
  position = position + rotation * Vector3::Scale(lossyScale, m_LocalPosition);
  rotation = rotation * m_LocalRotation;
  lossyScale = Vector3::Scale(lossyScale, m_LocalScale);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order: translation, then rotation, then scale. World x 12
  // under an unrotated transform at 10 with scale 2 gives (12 - 10) / 2 = 1.
  return Vector3::InverseScale(Rotation().Inverse() * (world - Position()), LossyScale());
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_Parent != nullptr) t = t->m_Parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->m_Parent)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Naming the current parent again changes nothing, not even the sibling order.
  if (parent == m_Parent) return;
  if (parent != nullptr && parent->m_GameObject.IsDestroyed())
    throw std::invalid_argument("cannot parent '" + m_GameObject.Name() + "' under a destroyed object");
  // Each graph tears down only its own objects; a child kept in another graph's
  // store would go while its parent still lists it.
  if (parent != nullptr && &parent->m_GameObject.Graph() != &m_GameObject.Graph())
    throw std::invalid_argument("cannot parent '" + m_GameObject.Name() + "' under an object of another scene graph");
  // IsChildOf is also true for the transform itself, so this covers both cases. A cycle would keep
  // the loops that follow m_Parent up to null from ever ending. All the checks throw before
  // anything is changed.
  if (parent != nullptr && parent->IsChildOf(*this))
    throw std::invalid_argument("cannot parent '" + m_GameObject.Name() + "' under itself or its descendant");
  // The world pose depends on the old parent, so it must be read before the object is unlinked.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  SceneGraph& graph = m_GameObject.Graph();
  Scene& scene = m_GameObject.GetScene();
  graph.RemoveFromParentOrScene(m_GameObject);
  if (parent != nullptr) {
    m_Parent = parent;
    parent->m_Children.push_back(this);
  } else {
    graph.AddRoot(m_GameObject, scene);
  }
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // Divides the saved world scale by the new parent's: world scale 2 under a parent of scale 4
    // is stored as 0.5. Rotations play no part in this.
    m_LocalScale = Vector3::InverseScale(scale, parent != nullptr ? parent->LossyScale() : Vector3::One());
  }
  // Needed even when the local pose was left alone, because a new parent alone changes the world
  // pose.
  Touch();
  graph.RefreshTree(m_GameObject);
}

Transform& Transform::GetChild(size_t index) const {
  if (index >= m_Children.size())
    throw std::out_of_range("child " + std::to_string(index) + " of '" + m_GameObject.Name() + "' (has " +
                            std::to_string(m_Children.size()) + ")");
  return *m_Children[index];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole rest, and the loop stops after this step. For "a/b"
    // the first pass looks for "a" and the second for "b" among the children of "a".
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->m_Children) {
      if (child->m_GameObject.Name() == name) {
        // The first match in sibling order wins when names repeat, and the search does not come
        // back to try a later twin.
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    if (path.empty()) return nullptr;  // "a/" names nothing
  }
  // An empty path never enters the loop, so it gives null and not this transform.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// The loop ends because each SetParent call takes the child off this list. The default argument
// keeps the children's world poses.
void Transform::DetachChildren() {
  while (!m_Children.empty()) m_Children.back()->SetParent(nullptr);
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, size_t index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts places after the item has been taken out: moving A to 1 in A, B, C gives B,
  // A, C. Clamping to the shortened list makes any larger index mean the end.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
}
}  // namespace

size_t Transform::GetSiblingIndex() const {
  if (m_Parent != nullptr) {
    auto& list = m_Parent->m_Children;
    return static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  auto& roots = m_GameObject.GetScene().m_Roots;
  return static_cast<size_t>(std::find(roots.begin(), roots.end(), &m_GameObject) - roots.begin());
}

void Transform::SetSiblingIndex(size_t index) {
  if (m_Parent != nullptr)
    MoveTo(m_Parent->m_Children, this, index);
  else
    MoveTo(m_GameObject.GetScene().m_Roots, &m_GameObject, index);
}

// The cast yields the largest size_t, which MoveTo clamps to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

}  // namespace Host

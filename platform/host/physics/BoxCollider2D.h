#pragma once
// A box collider: a rectangle of the given full width and height about the offset,
// scaled, turned and moved by its object's transform. Resizing acts at once.
#include "platform/host/physics/Collider2DComponent.h"

namespace Host {

class BoxCollider2D final : public Collider2DComponent {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
  Vector2 Size() const { return m_Size; }
  // Negative sizes count as positive.
  void SetSize(Vector2 size);

 private:
  Physics2D::Collider2D& CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixMath::FixVector2 offset,
                                  int layer, const Physics2D::Pose2D& pose) override;

  Vector2 m_Size{1.0f, 1.0f};
};

}  // namespace Host

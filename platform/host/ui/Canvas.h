#pragma once
// A canvas: the drawing unit of the UI. Every canvas draws in the order of its sort
// order (lower first), canvases of one order in hierarchy order; what lies under a
// canvas draws with it unless a nested canvas takes it.
#include "platform/host/scene/Component.h"

namespace Host {

class Canvas final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Canvas(*this)); }
  Canvas() = default;

  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

  // The canvas this one draws inside, or none for a root canvas.
  Canvas* ParentCanvas() const;
  // The outermost canvas above (itself for a root canvas).
  Canvas& RootCanvas();

 private:
  Canvas(const Canvas& other) = default;
  int m_SortingOrder = 0;
};

// The canvas that draws this object: its own or the nearest above it; none outside
// every canvas.
Canvas* CanvasOf(const GameObject& object);

}  // namespace Host

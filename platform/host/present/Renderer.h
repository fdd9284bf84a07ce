#pragma once
// Base of the things that draw: visibility, sort order and the material. The
// shared material is the one the renderer was given; GetMaterial makes this
// renderer its own copy on first use, so changing it affects this renderer alone.
#include <memory>
#include <string>

#include "platform/host/scene/Component.h"
#include "platform/host/present/Material.h"

namespace Host {

class Renderer : public Component {
 public:
  Renderer() = default;
  std::shared_ptr<Material> SharedMaterial() const { return m_Shared; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Shared = std::move(material);
    m_OwnsMaterial = false;
  }
  Material& GetMaterial() {
    if (!m_OwnsMaterial) {
      m_Shared = m_Shared ? std::make_shared<Material>(*m_Shared) : std::make_shared<Material>();
      m_OwnsMaterial = true;
    }
    return *m_Shared;
  }

  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  const std::string& SortingLayerName() const { return m_SortingLayer; }
  void SetSortingLayerName(std::string layer) { m_SortingLayer = std::move(layer); }
  // Drawn: enabled and on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }

 protected:
  // For Clone: a renderer with its own material gives the copy its own copy of it,
  // so changing one leaves the other.
  Renderer(const Renderer& other)
      : Component(other),
        m_Shared(other.m_OwnsMaterial && other.m_Shared ? std::make_shared<Material>(*other.m_Shared) : other.m_Shared),
        m_OwnsMaterial(other.m_OwnsMaterial),
        m_SortingOrder(other.m_SortingOrder),
        m_SortingLayer(other.m_SortingLayer) {}

 private:
  std::shared_ptr<Material> m_Shared;
  bool m_OwnsMaterial = false;
  int m_SortingOrder = 0;
  std::string m_SortingLayer = "Default";
};

}  // namespace Host

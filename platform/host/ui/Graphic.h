#pragma once
// Base of everything a canvas draws: a colour, a material whose parameters effects
// write, and whether pointer raycasts may hit it.
#include <memory>

#include "platform/host/math/Color.h"
#include "platform/host/present/Material.h"
#include "platform/host/scene/Component.h"

namespace Host {

class Graphic : public Component {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  bool RaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

  // The graphic's own material, made on first use (copies get their own).
  Material& GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
  bool HasMaterial() const { return m_Material != nullptr; }

  // Drawn: active and enabled, inside a canvas, with some alpha left.
  bool IsVisible() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other);

 private:
  Color m_Color = Color::White();
  bool m_RaycastTarget = true;
  std::shared_ptr<Material> m_Material;
};

}  // namespace Host

#pragma once
// A texture drawn in its rectangle, by name (nothing is loaded headless).
#include <string>

#include "platform/host/ui/Graphic.h"

namespace Host {

class RawImage final : public Graphic {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new RawImage(*this)); }
  RawImage() = default;

  const std::string& Texture() const { return m_Texture; }
  void SetTexture(std::string texture) { m_Texture = std::move(texture); }

 private:
  RawImage(const RawImage& other) = default;
  std::string m_Texture;
};

}  // namespace Host

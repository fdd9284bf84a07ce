/*
 * Copies graphics, makes their materials on demand, decides whether they show, and measures text
 * without a font.
 */
#include "platform/host/ui/Graphic.h"

#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/Text.h"

namespace Host {

// Clones the material, so an effect writing to the copy's parameters leaves the original alone; no
// material stays none.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      m_Color(other.m_Color),
      m_RaycastTarget(other.m_RaycastTarget),
      m_Material(other.m_Material ? std::make_shared<Material>(*other.m_Material) : nullptr) {}

Material& Graphic::GetMaterial() {
  if (!m_Material) m_Material = std::make_shared<Material>("UI/Default");
  return *m_Material;
}

bool Graphic::IsVisible() const {
  return IsActiveAndEnabled() && CanvasOf(GetGameObject()) != nullptr && GroupAlpha(GetGameObject()) > 0.0f;
}

// At font size 24, "A" followed by a two-byte character gives 12 + 24 = 36.
float Text::PreferredWidth() const {
  float width = 0.0f;
  const float size = static_cast<float>(m_FontSize);
  for (size_t i = 0; i < m_Text.size();) {
    const auto lead = static_cast<unsigned char>(m_Text[i]);
    // Continuation bytes belong to the code point their lead byte starts.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A stray continuation byte moves on by one byte and measures full size, so the loop still
    // ends on malformed text.
    width += lead < 0x80 ? size * 0.5f : size;
    i += length;
  }
  return width;
}

}  // namespace Host

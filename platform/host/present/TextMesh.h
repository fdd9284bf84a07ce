/*
 * Stores the text, colour and sizes of a label on top of the material and sorting kept by
 * Renderer.
 */
#pragma once
// A text drawn in the world (name tags, scores).
#include <string>

#include "platform/host/math/Color.h"
#include "platform/host/present/Renderer.h"

namespace Host {

class TextMesh final : public Renderer {
 public:
  // Copying goes through Renderer's copy constructor, so a label with its own material gives the
  // copy a separate one, while a shared material stays shared.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextMesh>(*this); }

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  Color GetColor() const { return m_Color; }
  void SetColor(Color c) { m_Color = c; }
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size) { m_FontSize = size; }
  float CharacterSize() const { return m_CharacterSize; }
  void SetCharacterSize(float size) { m_CharacterSize = size; }

 private:
  std::string m_Text;
  Color m_Color = Color::White();
  int m_FontSize = 0;
  float m_CharacterSize = 1.0f;
};

}  // namespace Host

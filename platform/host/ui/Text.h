#pragma once
// A UI text. Headless there is no font: the preferred width is a fixed rule, half
// the font size for every ASCII character and the full size for any other code
// point (the wide characters of the game's texts), so layouts are reproducible.
#include <string>

#include "platform/host/ui/Graphic.h"

namespace Host {

class Text final : public Graphic {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Text(*this)); }
  Text() = default;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
  float PreferredWidth() const;
  float PreferredHeight() const { return static_cast<float>(m_FontSize); }

 private:
  Text(const Text& other) = default;
  std::string m_Text;
  int m_FontSize = 24;
};

}  // namespace Host

#pragma once
// Assets as the resource module sees them: objects the host loaded from a built-in
// resource or a bundle. Callers ask for a type and get none when the object is of
// another type.
#include <string>

namespace Corvane {

class HostAsset {
 public:
  virtual ~HostAsset() = default;
  // Name of the asset inside its bundle, or the resource path it came from.
  const std::string& AssetName() const { return m_Name; }
  void SetAssetName(std::string name) { m_Name = std::move(name); }

 private:
  std::string m_Name;
};

// A text asset: configuration tables, the asset table, the game config, data assets.
class TextAsset : public HostAsset {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : m_Text(std::move(text)) {}
  const std::string& text() const { return m_Text; }

 private:
  std::string m_Text;
};

}  // namespace Corvane

#pragma once
// A text (or raw bytes) asset: tables, configs, maps.
#include <string>

#include "platform/host/assets/Asset.h"

namespace Host {

class TextAsset final : public AssetOf<TextAsset> {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : m_Text(std::move(text)) {}
  const std::string& Text() const { return m_Text; }
  const std::string& Bytes() const { return m_Text; }

 private:
  std::string m_Text;
};

}  // namespace Host

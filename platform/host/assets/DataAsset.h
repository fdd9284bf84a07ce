#pragma once
// A structured data asset (type "Data"): a JSON document the program reads.
#include <nlohmann/json.hpp>

#include "platform/host/assets/Asset.h"

namespace Host {

class DataAsset final : public AssetOf<DataAsset> {
 public:
  DataAsset() = default;
  explicit DataAsset(nlohmann::json data) : m_Data(std::move(data)) {}
  const nlohmann::json& Data() const { return m_Data; }
  nlohmann::json& Data() { return m_Data; }

 private:
  nlohmann::json m_Data;
};

}  // namespace Host

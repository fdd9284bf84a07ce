#pragma once
// A configuration table: a JSON array of rows, registered under its class name and
// loaded from the text asset with its asset id.
#include <string>

#include <nlohmann/json.hpp>

namespace Corvane {

class IDataTable {
 public:
  virtual ~IDataTable() = default;

  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual int AssetId() const = 0;
  virtual void SetAssetId(int assetId) = 0;
  virtual bool IsLoad() const = 0;
  virtual void SetIsLoad(bool isLoad) = 0;

  // Builds the rows from the array. A row that cannot be read fails the parse with
  // a CorvaneException naming the table, the row's position and its id.
  virtual bool ParseTable(const nlohmann::json& array) = 0;
};

// Name, asset id and loaded flag, the part every table shares.
class DataTableBase : public IDataTable {
 public:
  const std::string& Name() const override { return m_Name; }
  void SetName(std::string name) override { m_Name = std::move(name); }
  int AssetId() const override { return m_AssetId; }
  void SetAssetId(int assetId) override { m_AssetId = assetId; }
  bool IsLoad() const override { return m_IsLoad; }
  void SetIsLoad(bool isLoad) override { m_IsLoad = isLoad; }

 private:
  std::string m_Name;
  int m_AssetId = 0;
  bool m_IsLoad = false;
};

}  // namespace Corvane

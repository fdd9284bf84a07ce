#pragma once
// Base of everything loaded from built-in resources or asset bundles. Assets are
// shared: a bundle or the resource cache keeps one, callers hold shared_ptr.
#include <memory>
#include <string>

namespace Host {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  // A deep copy, for callers that change what they loaded.
  virtual std::shared_ptr<Asset> Clone() const = 0;

 protected:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

 private:
  std::string m_Name;
};

// Clone() for a copyable asset class.
template <class Derived>
class AssetOf : public Asset {
 public:
  std::shared_ptr<Asset> Clone() const override { return std::make_shared<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace Host

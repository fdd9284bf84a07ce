#pragma once
// Cache entries of the resource module: the time of their last use, and whether
// they have gone unused for long enough to be dropped.
#include <chrono>
#include <cstdint>
#include <memory>

#include "framework/MonotonicClock.h"
#include "services/resources/HostAsset.h"
#include "services/resources/IAssetHost.h"

namespace Corvane {

// A reading of the resource module's monotonic clock.
using AssetTime = std::chrono::nanoseconds;

class AssetObject {
 public:
  explicit AssetObject(AssetTime now) : m_ActiveTime(now) {}
  virtual ~AssetObject() = default;

  AssetTime ActiveTime() const { return m_ActiveTime; }
  void ActiveTime_Now(AssetTime now) { m_ActiveTime = now; }
  // True once at least that many seconds have passed since the last use.
  virtual bool CheckOutOfTime(std::uint32_t seconds, AssetTime now) const {
    return std::chrono::duration<double>(now - m_ActiveTime).count() >= static_cast<double>(seconds);
  }

 private:
  AssetTime m_ActiveTime;
};

// A built-in resource in the cache.
class LoadedUObject : public AssetObject {
 public:
  LoadedUObject(std::shared_ptr<HostAsset> object, AssetTime now)
      : AssetObject(now), m_UObject(std::move(object)) {}
  const std::shared_ptr<HostAsset>& UObject() const { return m_UObject; }

 private:
  std::shared_ptr<HostAsset> m_UObject;
};

// An open bundle with its reference count; bundles never expire by time.
class LoadedAssetBundle : public AssetObject {
 public:
  LoadedAssetBundle(std::shared_ptr<IHostBundle> bundle, AssetTime now)
      : AssetObject(now), m_AssetBundle(std::move(bundle)) {}
  const std::shared_ptr<IHostBundle>& AssetBundle() const { return m_AssetBundle; }
  int ReferencedCount() const { return m_ReferencedCount; }
  void SetReferencedCount(int count) { m_ReferencedCount = count; }
  bool CheckOutOfTime(std::uint32_t, AssetTime) const override { return false; }

 private:
  std::shared_ptr<IHostBundle> m_AssetBundle;
  int m_ReferencedCount = 1;
};

}  // namespace Corvane

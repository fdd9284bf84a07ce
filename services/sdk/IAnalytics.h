#pragma once
// The game-analytics SDK as the bridge uses it.
#include <string>
#include <utility>
#include <vector>

namespace Corvane {

class IAnalytics {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;  // in the caller's order

  virtual ~IAnalytics() = default;
  virtual void Launch(const std::string& appId, const std::string& channel) = 0;
  virtual std::string DeviceId() const = 0;
  // The anonymous account type.
  virtual void SetAnonymousAccount(const std::string& account) = 0;
  virtual void SendEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace Corvane

#pragma once
// The desktop plug-in: the account comes from the game config.
#include <functional>
#include <optional>
#include <string>

#include "services/sdk/ISdkBridgeHost.h"
#include "services/sdk/SDKPlugin.h"

namespace Corvane {

class SDKPC : public SDKPlugin {
 public:
  using AccountSource = std::function<std::optional<std::string>()>;

  // Without a source the account is the game config's.
  explicit SDKPC(ISdkBridgeHost& host, AccountSource account = {});

  bool Init() override;
  // Logs in with the configured account and raises the hot-fix login event; with
  // no account configured it logs an error and does neither.
  void SdkGetAccount() override;

 private:
  ISdkBridgeHost* m_Host;
  AccountSource m_Account;
};

}  // namespace Corvane

/*
 * Logs in on the desktop with an account taken from a replaceable source, calling the borrowed
 * host directly with no message round trip.
 */
#include "services/sdk/SDKPC.h"

#include "framework/DebugHandler.h"
#include "services/config/ConfigManagerComponent.h"

namespace Corvane {

SDKPC::SDKPC(ISdkBridgeHost& host, AccountSource account) : m_Host(&host), m_Account(std::move(account)) {
  if (!m_Account) {
    m_Account = []() -> std::optional<std::string> {
      const auto& config = ConfigManagerComponent::Instance()->GetGameConfig();
      return config ? config->Account : std::nullopt;
    };
  }
}

bool SDKPC::Init() {
  Platform("PC");
  m_Init = true;
  return true;
}

void SDKPC::SdkGetAccount() {
  // Asked anew on each call, so the default source sees a game config that was loaded after this
  // object was made.
  const auto account = m_Account();
  if (!account || account->empty()) {
    DebugHandler::LogError("SDKPC: the game config has no account");
    return;
  }
  m_Host->StartAutoLogin(*account);
  m_Host->SendEvent_ToHotFix(ISdkBridgeHost::LoginClick_Msg);
}

}  // namespace Corvane

/*
 * Builds the plug-in on the first call of SDKPlugin, filling each link that was not configured
 * with a default that this component owns. Messages from the phone enter through Handle_SDKMsg,
 * which splits them at the bars and hands the parts to the plug-in. Links set after the plug-in
 * exists do not reach it, since it keeps the ones it was made with.
 */
#include "services/sdk/SDKManagerComponent.h"

#include "framework/CorvaneException.h"
#include "framework/DebugHandler.h"
#include "platform/host/engine/Engine.h"
#include "services/sdk/AndroidActivityStandIn.h"
#include "services/sdk/JsonLinesAnalytics.h"
#include "services/sdk/SDKLorvik.h"

namespace Corvane {

namespace {

class LoggingBridgeHost : public ISdkBridgeHost {
 public:
  void StartAutoLogin(const std::string&) override {
    DebugHandler::LogWarning("SDK bridge: no lobby link connected for the account");
  }
  void SendEvent_ToHotFix(uint32_t id) override {
    DebugHandler::LogWarning("SDK bridge: no hot-fix host for event " + std::to_string(id));
  }
};

}  // namespace

// Members are destroyed in reverse order of declaration, so the default links go before the
// plug-in that points to them; a plug-in's destructor must not use them.
SDKManagerComponent::~SDKManagerComponent() = default;

Corvane::SDKPlugin& SDKManagerComponent::SDKPlugin() {
  if (m_SDKPlugin) return *m_SDKPlugin;
  const auto data = Host::Engine::Current().App().PersistentDataPath();
  if (!m_BridgeHost) {
    m_OwnHost = std::make_unique<LoggingBridgeHost>();
    m_BridgeHost = m_OwnHost.get();
  }
  if (!m_Activity) {
    m_OwnActivity = std::make_unique<AndroidActivityStandIn>(
        m_DeviceId, data / "Packaged", [this](const std::string& msg) { Handle_SDKMsg(msg); }, this);
    m_Activity = m_OwnActivity.get();
  }
  if (!m_Analytics) {
    m_OwnAnalytics = std::make_unique<JsonLinesAnalytics>(data);
    m_Analytics = m_OwnAnalytics.get();
  }
  m_SDKPlugin = std::make_unique<SDKLorvik>(*m_Activity, *m_Analytics, *m_BridgeHost,
                                            m_AppId.empty() ? SDKLorvik::DefaultAnalyticsAppId : m_AppId);
  // Runs after the pointer is stored, so a phone message that arrives during Init finds this
  // plug-in instead of making a second one.
  m_SDKPlugin->Init();
  return *m_SDKPlugin;
}

// Splits at every bar and keeps empty parts: "a|b" gives two parts, "a|" gives "a" and "", and "a"
// gives one, which throws. The plug-in is made before the count is checked, so even a malformed
// message creates it.
void SDKManagerComponent::Handle_SDKMsg(const std::string& msgdata) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = msgdata.find('|', start);
    parts.push_back(msgdata.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  Corvane::SDKPlugin& plugin = SDKPlugin();
  if (parts.size() != 2) throw CorvaneException("Handle_SDKMsg " + msgdata);
  plugin.Handle_SDKMsg(parts);
}

}  // namespace Corvane

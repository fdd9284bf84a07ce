#pragma once
// Owns the platform plug-in and takes the phone's bridge messages. The plug-in is
// made on first use: an SDKLorvik on the configured activity, analytics and
// client links, which default to the in-process phone stand-in, the JSON-lines
// analytics of the persistent data folder and links that only log.
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "services/sdk/IAndroidActivity.h"
#include "services/sdk/IAnalytics.h"
#include "services/sdk/ISdkBridgeHost.h"
#include "services/sdk/SDKPlugin.h"

namespace Corvane {

class SDKManagerComponent : public Singleton<SDKManagerComponent> {
 public:
  // Configuration, read when the plug-in is made. The pointers are not owned.
  void SetBridgeHost(ISdkBridgeHost* host) { m_BridgeHost = host; }
  void SetActivity(IAndroidActivity* activity) { m_Activity = activity; }
  void SetAnalytics(IAnalytics* analytics) { m_Analytics = analytics; }
  void SetAnalyticsAppId(std::string appId) { m_AppId = std::move(appId); }
  void SetDeviceId(std::string deviceId) { m_DeviceId = std::move(deviceId); }

  Corvane::SDKPlugin& SDKPlugin();
  // "<code>|<payload>" from the phone; any other number of parts throws
  // "Handle_SDKMsg " followed by the message.
  void Handle_SDKMsg(const std::string& msgdata);

  ~SDKManagerComponent() override;

 private:
  std::unique_ptr<Corvane::SDKPlugin> m_SDKPlugin;
  ISdkBridgeHost* m_BridgeHost = nullptr;
  IAndroidActivity* m_Activity = nullptr;
  IAnalytics* m_Analytics = nullptr;
  std::string m_AppId;
  std::string m_DeviceId = "device-standin";
  std::unique_ptr<ISdkBridgeHost> m_OwnHost;
  std::unique_ptr<IAndroidActivity> m_OwnActivity;
  std::unique_ptr<IAnalytics> m_OwnAnalytics;
};

}  // namespace Corvane

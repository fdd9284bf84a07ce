#pragma once
// The plug-in of the "Lorvik" store channel: talks to the phone's activity, starts
// the analytics SDK, and turns the device id the phone reports into the lobby
// account.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/sdk/IAndroidActivity.h"
#include "services/sdk/IAnalytics.h"
#include "services/sdk/ISdkBridgeHost.h"
#include "services/sdk/SDKPlugin.h"

namespace Corvane {

class SDKLorvik : public SDKPlugin {
 public:
  static constexpr const char* Channel = "Lorvik";
  // The analytics app id's configured value when none is set.
  static constexpr const char* DefaultAnalyticsAppId = "D4E8B1C07F3A96E2B5D8C1F04A7E3B69";

  // The plug-in uses the three without owning them.
  SDKLorvik(IAndroidActivity& activity, IAnalytics& analytics, ISdkBridgeHost& host, std::string analyticsAppId);

  bool Init() override;
  void SdkGetAccount() override;
  void SendAnalyticsEvent(const std::string& eventName, const IAnalytics::Params& params) override;
  void Handle_SDKMsg(const std::vector<std::string>& parts) override;
  void Send_SDKMsg(const std::vector<std::string>& parts) override;

  std::optional<std::vector<uint8_t>> LoadResData(const std::string& path);
  std::optional<std::vector<uint8_t>> GetData_Android(const std::string& path) { return LoadResData(path); }
  // Replaces the destination with the packaged file, only once the file was read.
  bool CopyFile_Android(const std::string& srcPath, const std::filesystem::path& destPath);

  static std::string Join(const std::vector<std::string>& parts);

 private:
  IAndroidActivity* m_Ajo;
  IAnalytics* m_Analytics;
  ISdkBridgeHost* m_Host;
  std::string m_AppId;
};

}  // namespace Corvane

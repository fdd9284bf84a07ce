/*
 * Connects three borrowed objects: the activity that carries messages to the phone, the analytics,
 * and the host that logs in. SdkGetAccount only sends a request; the login happens when
 * Handle_SDKMsg receives a device id. Init must run before events are sent, because it launches
 * the analytics and sets the account they are filed under. The activity, analytics and host must
 * outlive this object.
 */
#include "services/sdk/SDKLorvik.h"

#include "framework/DebugHandler.h"
#include "framework/FileTool.h"
#include "services/sdk/ESDK_Msg.h"

namespace Corvane {

SDKLorvik::SDKLorvik(IAndroidActivity& activity, IAnalytics& analytics, ISdkBridgeHost& host, std::string analyticsAppId)
    : m_Ajo(&activity), m_Analytics(&analytics), m_Host(&host), m_AppId(std::move(analyticsAppId)) {}

bool SDKLorvik::Init() {
  Platform(Channel);
  DebugHandler::Log("SDKLorvik: activity ready");
  m_Analytics->Launch(m_AppId, Channel);
  DebugHandler::Log("SDKLorvik: analytics started");
  m_Analytics->SetAnonymousAccount(m_Analytics->DeviceId());
  DebugHandler::Log("SDKLorvik: analytics account set");
  m_Init = true;
  return true;
}

void SDKLorvik::SdkGetAccount() { Send_SDKMsg({std::to_string(ESDK_Msg::CHECK_PERMISSION)}); }

void SDKLorvik::SendAnalyticsEvent(const std::string& eventName, const IAnalytics::Params& params) {
  m_Analytics->SendEvent(eventName, params);
}

void SDKLorvik::Handle_SDKMsg(const std::vector<std::string>& parts) {
  // Needs exactly the device-id code and a payload that is not empty; other messages are dropped
  // without a log.
  if (parts.size() != 2 || parts[0] != std::to_string(ESDK_Msg::GET_DEVICE_ID) || parts[1].empty()) return;
  m_Host->StartAutoLogin(parts[1]);
  m_Host->SendEvent_ToHotFix(ISdkBridgeHost::LoginClick_Msg);
}

// Puts a bar between parts only: {"a", "b"} gives "a|b", a single part stays as it is, and an
// empty list gives "". Bars inside a part are not escaped.
std::string SDKLorvik::Join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += '|';
    text += parts[i];
  }
  return text;
}

void SDKLorvik::Send_SDKMsg(const std::vector<std::string>& parts) { m_Ajo->Handle_SDKMsg(Join(parts)); }

std::optional<std::vector<uint8_t>> SDKLorvik::LoadResData(const std::string& path) { return m_Ajo->LoadResData(path); }

bool SDKLorvik::CopyFile_Android(const std::string& srcPath, const std::filesystem::path& destPath) {
  const auto bytes = LoadResData(srcPath);
  // Tests for an absent result, not for zero bytes, so an empty packaged file is still passed on
  // to be saved.
  if (!bytes) {
    DebugHandler::LogError("CopyFile_Android: no packaged file " + srcPath);
    return false;
  }
  return FileTool::SaveDataToFile(destPath, *bytes);
}

}  // namespace Corvane

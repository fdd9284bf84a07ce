#pragma once
// Analytics events as JSON lines in a file of the persistent data folder
// ("Analytics.jsonl"): one object per event with its time, account, channel, name
// and parameters in order. The app id is kept for the launch only; it is never
// written or logged.
#include <filesystem>
#include <mutex>
#include <string>

#include "services/sdk/IAnalytics.h"

namespace Corvane {

class JsonLinesAnalytics : public IAnalytics {
 public:
  static constexpr const char* FileName = "Analytics.jsonl";

  explicit JsonLinesAnalytics(std::filesystem::path folder);

  void Launch(const std::string& appId, const std::string& channel) override;
  std::string DeviceId() const override { return m_DeviceId; }
  void SetAnonymousAccount(const std::string& account) override;
  void SendEvent(const std::string& name, const Params& params) override;

  bool Launched() const { return m_Launched; }
  const std::filesystem::path& FilePath() const { return m_File; }

 private:
  void Append(const std::string& line);

  std::filesystem::path m_File;
  std::string m_DeviceId;
  std::string m_AppId;
  std::string m_Channel;
  std::string m_Account;
  bool m_Launched = false;
  std::mutex m_Lock;
};

}  // namespace Corvane

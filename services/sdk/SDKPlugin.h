/*
 * Gives the platform plug-ins a common interface whose actions do nothing until overridden, so a
 * platform implements just what it supports. Callers hold the base type and reach the platform's
 * code through virtual calls. IsInit reports a flag that Init sets.
 */
#pragma once
// Base of the platform plug-ins behind the SDK manager.
#include <string>
#include <vector>

#include "services/sdk/IAnalytics.h"

namespace Corvane {

class SDKPlugin {
 public:
  virtual ~SDKPlugin() = default;

  virtual const std::string& Platform() const { return m_Platform; }
  virtual void Platform(std::string platform) { m_Platform = std::move(platform); }
  // An override that does not call this one must set m_Init itself, or IsInit stays false.
  virtual bool Init() {
    m_Init = true;
    return true;
  }
  virtual void SdkLogin() {}
  virtual void SdkLogout() {}
  virtual void SdkGetAccount() {}
  virtual void SendAnalyticsEvent(const std::string& /*eventName*/, const IAnalytics::Params& /*params*/) {}
  virtual void Handle_SDKMsg(const std::vector<std::string>& /*parts*/) {}
  virtual void Send_SDKMsg(const std::vector<std::string>& /*parts*/) {}

  bool IsInit() const { return m_Init; }

 protected:
  bool m_Init = false;

 private:
  std::string m_Platform;
};

}  // namespace Corvane

#pragma once
// What the SDK bridge calls in the rest of the client: the lobby link takes the
// account, and the hot-fix module gets its events. The application connects them.
#include <cstdint>
#include <string>

namespace Corvane {

class ISdkBridgeHost {
 public:
  static constexpr uint32_t LoginClick_Msg = 10;

  virtual ~ISdkBridgeHost() = default;
  virtual void StartAutoLogin(const std::string& account) = 0;
  virtual void SendEvent_ToHotFix(uint32_t id) = 0;
};

}  // namespace Corvane

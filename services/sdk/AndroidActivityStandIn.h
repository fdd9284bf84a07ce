#pragma once
// The phone's side of the bridge, in process: asked for the permission check ("2")
// it answers "3|<device id>" on the next frame, on the main thread, as the phone's
// message mechanism would; packaged files come from a folder.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/host/scene/Object.h"
#include "services/sdk/IAndroidActivity.h"

namespace Corvane {

class AndroidActivityStandIn : public IAndroidActivity {
 public:
  using Deliver = std::function<void(const std::string& msg)>;

  // owner: the answers are dropped once it is destroyed.
  AndroidActivityStandIn(std::string deviceId, std::filesystem::path packagedFolder, Deliver deliver,
                         const Host::Object* owner);

  void Handle_SDKMsg(const std::string& msg) override;
  std::optional<std::vector<uint8_t>> LoadResData(const std::string& path) override;

  const std::vector<std::string>& Received() const { return m_Received; }

 private:
  std::string m_DeviceId;
  std::filesystem::path m_PackagedFolder;
  Deliver m_Deliver;
  const Host::Object* m_Owner;
  std::vector<std::string> m_Received;
};

}  // namespace Corvane

/*
 * Plays the phone's side of the SDK bridge inside the process. Each message is recorded, and a
 * permission check starts a routine that sends the device id back one frame later; packaged files
 * are read from a folder.
 */
#include "services/sdk/AndroidActivityStandIn.h"

#include "framework/FileTool.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/Routine.h"
#include "services/download/PackageFileName.h"
#include "services/sdk/ESDK_Msg.h"

namespace Corvane {

namespace {

// Both parameters are taken by value because the routine resumes after its caller has returned,
// when references could dangle.
Host::Routine AnswerNextFrame(AndroidActivityStandIn::Deliver deliver, std::string msg) {
  co_await Host::NextFrame{};
  deliver(msg);
}

}  // namespace

AndroidActivityStandIn::AndroidActivityStandIn(std::string deviceId, std::filesystem::path packagedFolder,
                                               Deliver deliver, const Host::Object* owner)
    : m_DeviceId(std::move(deviceId)),
      m_PackagedFolder(std::move(packagedFolder)),
      m_Deliver(std::move(deliver)),
      m_Owner(owner) {}

void AndroidActivityStandIn::Handle_SDKMsg(const std::string& msg) {
  m_Received.push_back(msg);
  // The whole text must equal "2"; any other message, or a missing callback, gets no answer but is
  // still recorded.
  if (msg == std::to_string(ESDK_Msg::CHECK_PERMISSION) && m_Deliver) {
    Host::Engine::Current().Routines().Start(
        AnswerNextFrame(m_Deliver, std::to_string(ESDK_Msg::GET_DEVICE_ID) + "|" + m_DeviceId), m_Owner);
  }
}

std::optional<std::vector<uint8_t>> AndroidActivityStandIn::LoadResData(const std::string& path) {
  const auto file = PackageFileName::Resolve(m_PackagedFolder, path);
  // A path that does not resolve gives no data, and no read is tried.
  if (!file) return std::nullopt;
  return FileTool::GetDataFromFile(*file);
}

}  // namespace Corvane

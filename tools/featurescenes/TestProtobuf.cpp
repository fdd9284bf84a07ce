#include "tools/featurescenes/TestProtobuf.h"

#include "framework/DebugHandler.h"
#include "framework/TimeCommon.h"
#include "protocol/proto/common.pb.h"

namespace Corvane::FeatureScenes {

std::string TestProtobuf::Start() {
  m_Person.set_id(1);
  m_Person.set_name("Foo");
  m_Person.set_email("foo@bar.com");
  m_Person.add_phones()->set_number("5555-a");
  DebugHandler::Log("Success");
  m_Stream = std::make_unique<SteamBuffer>(128);
  return "TestProtobuf: " + m_Person.ShortDebugString() + " (" + std::to_string(m_Person.ByteSizeLong()) + " bytes)";
}

int64_t TestProtobuf::Update() {
  GameMain::Msg::Ping_Msg ping;
  ping.set_time(TimeCommon::DateTimeToUnixTimestamp_Now());
  return ping.time();
}

}  // namespace Corvane::FeatureScenes

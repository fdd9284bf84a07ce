/*
 * Reaches the file descriptor of each schema through one message declared in it and gathers the
 * ten in a fixed order. Naming a message's descriptor() ties the program to that schema's
 * generated code, so a linker does not drop it from a static library; NetMsgRegistry counts on
 * this before it searches the pool by name.
 */
#include "protocol/Reflection.h"

#include "protocol/Messages.h"

namespace Corvane {

namespace Msg = GameMain::Msg;

// Any message of the schema would serve, since file() gives the file that declares it. Moving the
// chosen message to another schema would change the result. The pointers belong to protobuf and
// are not to be deleted.
FileDescriptorPtr CommonReflection::Descriptor() { return Msg::Ping_Msg::descriptor()->file(); }
FileDescriptorPtr LockstepReflection::Descriptor() { return Msg::Command::descriptor()->file(); }
FileDescriptorPtr RoomReflection::Descriptor() { return Msg::CreateRoom_Req::descriptor()->file(); }
FileDescriptorPtr MatchingReflection::Descriptor() {
  return Msg::EnterMatching_Req::descriptor()->file();
}
FileDescriptorPtr UserReflection::Descriptor() { return Msg::UserData_Msg::descriptor()->file(); }
FileDescriptorPtr LoginReflection::Descriptor() { return Msg::Login_Req::descriptor()->file(); }
FileDescriptorPtr ShopReflection::Descriptor() { return Msg::GetBag_Req::descriptor()->file(); }
FileDescriptorPtr MailReflection::Descriptor() { return Msg::Mail_Msg::descriptor()->file(); }
FileDescriptorPtr RankReflection::Descriptor() { return Msg::GetRankStar_Req::descriptor()->file(); }
FileDescriptorPtr GmReflection::Descriptor() { return Msg::Set_Gold_Req::descriptor()->file(); }

std::array<FileDescriptorPtr, 10> ProtocolFiles() {
  return {CommonReflection::Descriptor(), LockstepReflection::Descriptor(),
          RoomReflection::Descriptor(),   MatchingReflection::Descriptor(),
          UserReflection::Descriptor(),   LoginReflection::Descriptor(),
          ShopReflection::Descriptor(),   MailReflection::Descriptor(),
          RankReflection::Descriptor(),   GmReflection::Descriptor()};
}

}  // namespace Corvane

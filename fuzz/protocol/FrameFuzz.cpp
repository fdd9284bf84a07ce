// Any bytes as a received frame: the check and the decode never crash, and a body
// that decodes encodes back to a frame that decodes to an equal record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "protocol/MessageCommon.h"
#include "protocol/MsgBase.h"
#include "protocol/NetMsgEnum.h"
#include "protocol/NetMsgRegistry.h"

using namespace Corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::span<const uint8_t> bytes(data, size);
  auto msg = MsgBase::Create();
  if (!msg->CheckMsgHead(bytes)) return 0;

  // Ids nobody knows are decoded as one of the records too, picked by the id.
  MessageType type = NetMsgRegistry::TypeOf(msg->MsgHead().m_msgid);
  if (!type)
    type = NetMsgRegistry::TypeOf(kNetMsgEnumMembers[msg->MsgHead().m_msgid % kNetMsgEnumMembers.size()].value);
  if (!msg->Deserialize(type)) return 0;

  const MsgBase::Record& body = *msg->MsgBody();
  (void)MessageCommon::ToString(body);
  (void)MessageCommon::GetHashCode(body);

  const auto frame = MsgBase::CreateMsgBaseBytes(msg->MsgHead().m_msgid, body);
  auto again = MsgBase::Create();
  if (!again->CheckMsgHead(frame) || !again->Deserialize(type)) std::abort();
  if (!MessageCommon::Equals(body, *again->MsgBody())) std::abort();
  return 0;
}

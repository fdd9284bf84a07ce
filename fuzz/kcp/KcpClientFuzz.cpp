// Any datagrams to the client end of a channel (client-mode service, one connect
// channel), from its peer's address or from another, with clock steps and sends in
// between: nothing may crash, the channel connects only on its peer's ACK, and only
// then does it deliver messages, which the peer's receive step checks and decodes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzSteps.h"
#include "net/KChannel.h"
#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "net/UdpSocket.h"
#include "protocol/MessageCommon.h"
#include "protocol/MsgBase.h"
#include "protocol/MsgMap.h"
#include "tests/support/FakeClock.h"

using namespace Corvane;

namespace {

constexpr std::uint32_t kLocalConn = 1001;

// The peer's address: a socket of ours, so what the channel sends lands here.
const IPEndPoint& Peer() {
  static UdpSocket sink;
  static const IPEndPoint peer = [] {
    FUZZ_CHECK(sink.Bind(IPEndPoint("127.0.0.1", 0)));
    return IPEndPoint("127.0.0.1", sink.LocalEndPoint().Port());
  }();
  return peer;
}

// The peer's receive step (KcpPeer): the frame check, then the early parse.
void Receive(const std::vector<char>& bytes) {
  auto msg = MsgBase::Create();
  const std::span<const std::uint8_t> frame(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (!msg->CheckMsgHead(frame)) return;
  if (const MessageType type = MsgMap::Instance().GetMsgType(msg->MsgHead().m_msgid)) {
    if (msg->Deserialize(type)) (void)MessageCommon::ToString(*msg->MsgBody());
  }
}

}  // namespace

// Records: [op][length, 16-bit little-endian][bytes]. op 0: a datagram from the
// peer; 1: from another address; 2: the clock moves bytes[0] * 8 ms and the service
// ticks; 3: the application sends the bytes as one message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool init = [] { return MsgMap::Instance().init(); }();
  (void)init;
  static const IPEndPoint stranger("127.0.0.1", Peer().Port() == 65535 ? 1 : Peer().Port() + 1);
  Testing::FakeClock clock{std::chrono::milliseconds(0)};
  KService service(clock);
  service.SetConnIdSource([] { return kLocalConn; });
  std::shared_ptr<KChannel> channel = service.ConnectChannel(Peer());
  bool acked = false;  // a well-formed ACK for the channel came from the peer
  std::uint32_t remote = 0;
  std::size_t delivered = 0;
  channel->Kcp_Rv_Act = [&](KChannel&, std::vector<char>&& bytes) {
    ++delivered;
    Receive(bytes);
  };

  FuzzSteps steps(data, size);
  for (FuzzStep step; steps.Next(step);) {
    const std::uint8_t op = step.op;
    const std::size_t n = step.size;
    const char* bytes = step.bytes;
    switch (op) {
      case 0:
      case 1: {
        const bool fromPeer = op == 0;
        if (fromPeer && !acked && !channel->IsDisposed()) {
          const auto d = KcpDatagram::Parse(bytes, n);
          if (d && d->type == KcpProtocalType::ACK && d->receiverId == kLocalConn) {
            acked = true;
            remote = d->senderId;
          }
        }
        service.HandleDatagram(bytes, n, fromPeer ? Peer() : stranger);
        break;
      }
      case 2:
        clock.Advance(std::chrono::milliseconds(n > 0 ? static_cast<std::uint8_t>(bytes[0]) * 8u : 1u));
        service.Update();
        break;
      case 3:
        channel->KcpSend(bytes, 0, static_cast<int>(n));
        break;
    }
    FUZZ_CHECK(acked || (!channel->IsConnected() && delivered == 0));
    FUZZ_CHECK(!acked || channel->RemoteConn() == remote);
  }
  service.Dispose();
  return 0;
}

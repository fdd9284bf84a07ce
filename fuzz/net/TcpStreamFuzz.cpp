// Any bytes as the lobby link's received stream, arriving in segments of any size:
// the receive step (block ring, frame buffer, unpack) delivers exactly the frames a
// plain reading of the stream gives, stops at a length above the limit, and every
// payload is checked and decoded like the TCP manager and its handlers do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "net/ByteArray.h"
#include "net/ByteBlockBuffer.h"
#include "net/TcpPeer.h"
#include "protocol/MessageCommon.h"
#include "protocol/MsgBase.h"
#include "protocol/NetMsgRegistry.h"

using namespace Corvane;

namespace {

using Frames = std::vector<std::vector<uint8_t>>;

// The stream read as a whole: whole frames while more than 4 bytes are held.
bool Reference(std::span<const uint8_t> stream, std::size_t limit, Frames& out) {
  std::size_t at = 0;
  while (stream.size() - at > 4) {
    const std::size_t n = std::size_t{stream[at]} | std::size_t{stream[at + 1]} << 8 |
                          std::size_t{stream[at + 2]} << 16 | std::size_t{stream[at + 3]} << 24;
    if (n > limit) return false;
    if (stream.size() - at - 4 < n) break;
    out.emplace_back(stream.begin() + at + 4, stream.begin() + at + 4 + n);
    at += 4 + n;
  }
  return true;
}

void Decode(std::span<const uint8_t> payload) {
  auto msg = MsgBase::Create();
  if (!msg->CheckMsgHead(payload)) return;  // dropped, as TcpPeerReceive does
  const MessageType type = NetMsgRegistry::TypeOf(msg->MsgHead().m_msgid);
  if (!type || !msg->Deserialize(type)) return;  // a handler's parse that fails
  (void)MessageCommon::ToString(*msg->MsgBody());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // Byte 0: the frame length limit and the segment pattern; byte 1: segment seed.
  constexpr std::size_t kLimits[] = {TcpPeer::DefaultMaxFrameLength, 64, 4096, 0};
  const std::size_t limit = kLimits[data[0] & 3];
  uint32_t seed = data[1] | (data[0] & 0xf0u) << 4;
  const std::span<const uint8_t> stream(data + 2, size - 2);

  ByteBlockBuffer ring(TcpPeer::BlockSize);
  ByteArray frameBuffer;
  std::vector<uint8_t> scratch;
  Frames got;
  bool linkUp = true;
  std::size_t at = 0;
  while (at < stream.size() && linkUp) {
    // One socket read: at most the writer's room in its block.
    seed = seed * 1103515245u + 12345u;
    std::size_t want = 1 + (seed >> 8) % ((data[0] & 8) ? 4096 : 16);
    want = std::min(want, stream.size() - at);
    WriteOperator& writer = ring.Writer();
    const auto room = static_cast<std::size_t>(writer.GetHowManyCountCanWriteInThisBlock());
    FUZZ_CHECK(room > 0);
    const std::size_t n = std::min(want, room);
    std::memcpy(writer.Data(), stream.data() + at, n);
    writer.MovePosition(static_cast<int32_t>(n));
    at += n;
    scratch.clear();
    ring.ReadAllBytes(scratch);
    FUZZ_CHECK(scratch.size() == n);
    frameBuffer.Write(scratch);
    linkUp = TcpPeer::Unpack(frameBuffer, limit, [&](std::span<const uint8_t> payload) {
      got.emplace_back(payload.begin(), payload.end());
      Decode(payload);
    });
  }

  Frames expected;
  const bool ok = Reference(stream.first(at), limit, expected);
  FUZZ_CHECK(ok == linkUp);
  FUZZ_CHECK(got == expected);
  return 0;
}

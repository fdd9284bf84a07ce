// Any bytes as what a client writes to the test lobby server, read by the server's
// own receive step (ReadFrom: unpack, then the message handling) in reads of any
// size: nothing may crash, and every answer is a length-prefixed valid message frame.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "net/ByteArray.h"
#include "net/TcpPeer.h"
#include "protocol/MsgBase.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace Corvane {

// The seam the server declares: one connection of ours, read by its receive step.
class TestLobbyServerProbe {
 public:
  explicit TestLobbyServerProbe(int fd) : m_Client(fd, TestLobbyServerSettings{}.maxQueuedBytes, 0) {}
  // Answers wait in the client's send queue; they are written out here at once.
  bool Read(TestLobbyServer& server) {
    const bool open = server.ReadFrom(m_Client);
    if (m_Client.fd >= 0) m_Client.out.Flush(m_Client.fd, kLate);
    return open;
  }
  bool Open() const { return m_Client.fd >= 0; }

 private:
  static constexpr std::uint64_t kLate = std::uint64_t{1} << 62;  // every queued part is due
  TestLobbyServer::Client m_Client;
};

}  // namespace Corvane

using namespace Corvane;

namespace {

// Takes what the server wrote; each whole frame must be a valid message.
void Answers(int fd, ByteArray& pending) {
  std::uint8_t buf[65536];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n <= 0) break;
    pending.Write(std::span<const std::uint8_t>(buf, static_cast<std::size_t>(n)));
  }
  const bool ok = TcpPeer::Unpack(pending, TcpPeer::DefaultMaxFrameLength, [](std::span<const std::uint8_t> frame) {
    FUZZ_CHECK(MsgBase::Create()->CheckMsgHead(frame));
  });
  FUZZ_CHECK(ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  TestLobbyServerSettings settings;
  settings.maxRunMs = 0;  // its own thread ends at once: only our connection is read
  settings.versionRequestsIgnored = data[0] & 1;
  TestLobbyServer server(settings);
  server.Stop();

  int fds[2];
  FUZZ_CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
  // Room for every answer the input can ask for between two reads of ours.
  const int big = 16 << 20;
  ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUFFORCE, &big, sizeof big);
  ::setsockopt(fds[1], SOL_SOCKET, SO_RCVBUFFORCE, &big, sizeof big);
  TestLobbyServerProbe probe(fds[0]);
  ByteArray answers;

  // Byte 0 also sets how much the client writes at a time.
  const std::size_t step = (data[0] >> 1) == 0 ? 4096 : (data[0] >> 1);
  std::size_t at = 1;
  bool open = true;
  while (at < size && open) {
    const std::size_t n = std::min(step, size - at);
    FUZZ_CHECK(::send(fds[1], data + at, n, MSG_NOSIGNAL) == static_cast<ssize_t>(n));
    at += n;
    // The server reads until nothing waits (it reads at most 4096 bytes at a time).
    int idle = 0;
    while (open && idle == 0) {
      int waiting = 0;
      if (::ioctl(fds[0], FIONREAD, &waiting) != 0 || waiting == 0) idle = 1;
      if (!idle) open = probe.Read(server) && probe.Open();
      Answers(fds[1], answers);
    }
  }
  if (probe.Open()) ::close(fds[0]);
  ::close(fds[1]);
  return 0;
}

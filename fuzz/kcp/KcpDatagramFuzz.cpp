// Any bytes as frame-server datagrams, to a server-mode service with a connected
// channel: the parser and the routing must take anything without a crash.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "net/KService.h"
#include "net/KcpDatagram.h"
#include "tests/support/FakeClock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Corvane;
  static Testing::FakeClock clock{std::chrono::milliseconds(0)};
  static const IPEndPoint peer("127.0.0.1", 9);
  static KService service(IPEndPoint("127.0.0.1", 0), [](const std::shared_ptr<AChannel>&) {}, clock);
  // Datagrams are split at each 0xff byte so one input can make a SYN and then talk.
  const char* bytes = reinterpret_cast<const char*>(data);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == 0xff) {
      KcpDatagram::Parse(bytes + start, i - start);
      service.HandleDatagram(bytes + start, i - start, peer);
      start = i + 1;
    }
  }
  clock.Advance(std::chrono::milliseconds(5));
  service.Update();
  return 0;
}

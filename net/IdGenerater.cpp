/*
 * Packs application number, second and counter into one integer without a lock; the atomic counter
 * tells apart ids of the same second.
 */
#include "net/IdGenerater.h"

#include <chrono>

namespace Corvane {

std::atomic<std::int64_t> IdGenerater::s_AppId{0};
std::atomic<std::uint16_t> IdGenerater::s_Value{0};

std::int64_t IdGenerater::GenerateId() {
  using namespace std::chrono;
  return GenerateId(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// With application 1, second 2 and counter 3 the id is 281474976710656 + 131072 + 3 =
// 281474976841731.
std::int64_t IdGenerater::GenerateId(std::int64_t seconds) {
  const std::uint16_t counter = static_cast<std::uint16_t>(s_Value.fetch_add(1) + 1);
  // Unsigned arithmetic: the seconds' upper bits spill into the application part.
  const std::uint64_t id = (static_cast<std::uint64_t>(s_AppId.load()) << 48) +
                           (static_cast<std::uint64_t>(seconds) << 16) + counter;
  return static_cast<std::int64_t>(id);
}

}  // namespace Corvane

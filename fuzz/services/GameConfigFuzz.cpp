// Any bytes as the game config (XML): it reads or raises XmlException or
// CorvaneException; the numbers are the ones written, and what is written reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/CorvaneException.h"
#include "framework/XmlUtils.h"
#include "fuzz/FuzzCheck.h"
#include "services/config/GameConfig.h"

using namespace Corvane;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  GameConfig config;
  try {
    config = XmlUtils::XmlDeserialize<GameConfig>(std::span<const uint8_t>(data, size));
  } catch (const XmlException&) {
    return 0;
  } catch (const CorvaneException&) {
    return 0;
  }
  const auto bytes = XmlUtils::XmlSerialize(config);
  const auto again = XmlUtils::XmlDeserialize<GameConfig>(bytes);
  FUZZ_CHECK(again.RenameNumb == config.RenameNumb && again.Game_Version == config.Game_Version);
  FUZZ_CHECK(again.ServerIp.has_value() == config.ServerIp.has_value());
  FUZZ_CHECK(again.ServerPort.has_value() == config.ServerPort.has_value());
  FUZZ_CHECK(again.Account.has_value() == config.Account.has_value());
  FUZZ_CHECK(XmlUtils::XmlSerialize(again) == bytes);
  return 0;
}

// Any bytes given to the XML reader either read or raise XmlException; what reads
// writes back and reads again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/XmlUtils.h"

namespace {
struct Config {
  std::string version;
  int port = 0;
  // Counted on reading and not written by to_xml, so it may differ after a round trip.
  size_t nodes = 0;
};
void to_xml(pugi::xml_document& document, const Config& config) {
  auto root = document.append_child("GameConfig");
  root.append_child("Version").text() = config.version.c_str();
  root.append_child("Port").text() = config.port;
}
void from_xml(const pugi::xml_document& document, Config& config) {
  auto root = document.document_element();
  // In pugixml a missing element gives a null node, whose text reads as an empty string or 0, so
  // no checks are needed.
  config.version = root.child("Version").text().as_string();
  config.port = root.child("Port").text().as_int();
  for (auto it = document.begin(); it != document.end(); ++it) ++config.nodes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto config = Corvane::XmlUtils::XmlDeserialize<Config>(std::span<const uint8_t>(data, size));
    const auto bytes = Corvane::XmlUtils::XmlSerialize(config);
    const auto back = Corvane::XmlUtils::XmlDeserialize<Config>(bytes);
    // The port is compared as a number: "12abc" reads as 12, is written as "12" and reads as 12
    // again. Exceptions other than XmlException escape and end the run as a crash.
    if (back.port != config.port) std::abort();
  } catch (const Corvane::XmlException&) {
  }
  return 0;
}

/*
 * Moves documents between bytes and pugixml's tree for the serialize templates, turning the parse
 * status pugixml returns into an XmlException.
 */
#include "framework/XmlUtils.h"

#include <sstream>

namespace Corvane {

void XmlUtils::Load(pugi::xml_document& document, std::span<const uint8_t> bytes) {
  const pugi::xml_parse_result result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  if (!result) {
    throw XmlException("There is an error in XML document: " + std::string(result.description()) +
                       " at offset " + std::to_string(result.offset));
  }
  if (!document.document_element()) throw XmlException("There is an error in XML document: no root element");
}

std::vector<uint8_t> XmlUtils::Save(const pugi::xml_document& document) {
  std::ostringstream out;
  // Nested elements are indented by two spaces, and format_default adds the declaration when the
  // document has none of its own.
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string text = out.str();
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace Corvane

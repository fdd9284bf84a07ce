#pragma once
// Objects to XML bytes and back over pugixml. A type takes part through two
// functions found by argument-dependent lookup:
//   void to_xml(pugi::xml_document& document, const T& obj);    // writes the root element
//   void from_xml(const pugi::xml_document& document, T& obj);  // reads it
// Text that is not well-formed XML raises XmlException; errors of from_xml pass
// through unchanged.
#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane {

class XmlException : public std::runtime_error {
 public:
  explicit XmlException(const std::string& message) : std::runtime_error(message) {}
};

class XmlUtils {
 public:
  XmlUtils() = delete;

  // Nothing for a null object.
  template <class T>
  static std::optional<std::vector<uint8_t>> XmlSerialize(const T* sourceObj) {
    if (!sourceObj) return std::nullopt;
    pugi::xml_document document;
    to_xml(document, *sourceObj);
    return Save(document);
  }

  template <class T>
  static std::vector<uint8_t> XmlSerialize(const T& sourceObj) {
    return *XmlSerialize(&sourceObj);
  }

  template <class T>
  static T XmlDeserialize(std::span<const uint8_t> bufs) {
    pugi::xml_document document;
    Load(document, bufs);
    T result{};
    from_xml(document, result);
    return result;
  }

  // Parses the bytes into the document (UTF-8, byte-order mark allowed).
  static void Load(pugi::xml_document& document, std::span<const uint8_t> bytes);
  // The document as UTF-8 bytes with an XML declaration.
  static std::vector<uint8_t> Save(const pugi::xml_document& document);
};

}  // namespace Corvane

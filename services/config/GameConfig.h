#pragma once
// The game config: lobby server, client game version, desktop account, rename count.
// Stored as XML: a root element "GameConfig" with one child element per field.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace Corvane {

struct GameConfig {
  std::optional<std::string> ServerIp;
  std::optional<std::string> ServerPort;  // digits; the lobby link converts it
  std::int32_t RenameNumb = 0;
  std::optional<std::string> Account;
  std::int32_t Game_Version = 0;
};

// XML form for XmlUtils: a missing element leaves the field at its default; a root
// of another name or a number that is not one fails.
void to_xml(pugi::xml_document& document, const GameConfig& config);
void from_xml(const pugi::xml_document& document, GameConfig& config);

}  // namespace Corvane

/*
 * Converts GameConfig to and from its XML form. Text fields that are unset are left out on writing
 * and read back as unset, while the two numbers are written even when 0. Reading checks the root's
 * name before it touches any field.
 */
#include "services/config/GameConfig.h"

#include <charconv>
#include <cstring>

#include "framework/CorvaneException.h"

namespace Corvane {

namespace {

void WriteText(pugi::xml_node root, const char* name, const std::optional<std::string>& value) {
  if (value) root.append_child(name).text().set(value->c_str());
}

// A missing element gives the fallback, but one that is present and blank throws.
std::int32_t ReadInt(pugi::xml_node root, const char* name, std::int32_t fallback) {
  pugi::xml_node node = root.child(name);
  if (!node) return fallback;
  std::string text = node.text().get();
  // Blanks around the number are allowed, as XML readers of numbers do.
  auto first = text.find_first_not_of(" \t\r\n");
  auto last = text.find_last_not_of(" \t\r\n");
  // Text " 12 " has first 1 and last 2, so the view is the two characters "12". All-blank text
  // must not reach substr, which throws its own exception for npos.
  std::string_view digits = first == std::string::npos ? std::string_view{} : std::string_view(text).substr(first, last - first + 1);
  std::int32_t value = 0;
  // from_chars stops at the first character it cannot use, so "12a" is caught by the end test;
  // values beyond 32 bits are caught by ec. A leading plus sign is refused too.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
    throw CorvaneException(std::string("GameConfig: ") + name + " is not a number: " + text);
  return value;
}

// An empty element gives an empty string, which stays distinct from a missing one.
std::optional<std::string> ReadText(pugi::xml_node root, const char* name) {
  pugi::xml_node node = root.child(name);
  if (!node) return std::nullopt;
  return std::string(node.text().get());
}

}  // namespace

void to_xml(pugi::xml_document& document, const GameConfig& config) {
  pugi::xml_node root = document.append_child("GameConfig");
  WriteText(root, "ServerIp", config.ServerIp);
  WriteText(root, "ServerPort", config.ServerPort);
  root.append_child("RenameNumb").text().set(config.RenameNumb);
  WriteText(root, "Account", config.Account);
  root.append_child("Game_Version").text().set(config.Game_Version);
}

void from_xml(const pugi::xml_document& document, GameConfig& config) {
  pugi::xml_node root = document.document_element();
  if (!root || std::strcmp(root.name(), "GameConfig") != 0)
    throw CorvaneException("GameConfig: the document's root is not GameConfig");
  config.ServerIp = ReadText(root, "ServerIp");
  config.ServerPort = ReadText(root, "ServerPort");
  config.RenameNumb = ReadInt(root, "RenameNumb", 0);
  config.Account = ReadText(root, "Account");
  config.Game_Version = ReadInt(root, "Game_Version", 0);
}

}  // namespace Corvane

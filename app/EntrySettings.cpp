/*
 * Turns JSON text into start-up settings. Load reads the whole file and passes its text to Parse,
 * which begins with the struct's defaults and overwrites a field only when its key holds a value.
 * Bad input ends in a std::runtime_error that starts with the file name or the caller's label.
 */
#include "app/EntrySettings.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace GameMain {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field, const std::string& where) {
  auto it = j.find(key);
  // A null counts as a missing key, so the default stays.
  if (it == j.end() || it->is_null()) return;
  try {
    // The library converts between number kinds: an integer 1 fills the float GameSpeed as 1.0.
    field = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error(where + ": setting '" + key + "' has the wrong type");
  }
}
void ReadOptional(const nlohmann::json& j, const char* key, std::optional<std::string>& field,
                  const std::string& where) {
  std::string value;
  if (j.find(key) == j.end()) return;
  Read(j, key, value, where);
  // An empty string leaves the optional unset, just like a missing or null key.
  if (!value.empty()) field = value;
}
}  // namespace

EntrySettings EntrySettings::Parse(const std::string& text, const std::string& where) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error(where + ": not a JSON object");
  EntrySettings s;
  Read(j, "FtpUrl", s.FtpUrl, where);
  Read(j, "FtpConfig", s.FtpConfig, where);
  Read(j, "PackagePublicKey", s.PackagePublicKey, where);
  Read(j, "Enable_Log", s.Enable_Log, where);
  ReadOptional(j, "LobbyIp", s.LobbyIp, where);
  ReadOptional(j, "LobbyPort", s.LobbyPort, where);
  Read(j, "GameSpeed", s.GameSpeed, where);
  Read(j, "RunInBackground", s.RunInBackground, where);
  Read(j, "NeverSleep", s.NeverSleep, where);
  return s;
}

EntrySettings EntrySettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(text, file.string());
}

}  // namespace GameMain

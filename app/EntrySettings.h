#pragma once
// The start-up settings of the entry component, read from the client's
// configuration file (JSON; data/Client.json holds the sample defaults):
//
//   {"FtpUrl": "http://127.0.0.1:8080/", "FtpConfig": "PackageConfig.json",
//    "PackagePublicKey": "<64 hex digits>", "Enable_Log": false,
//    "LobbyIp": "127.0.0.1", "LobbyPort": "7001", "GameSpeed": 1,
//    "RunInBackground": true, "NeverSleep": true}
//
// A key that is missing keeps its default; a key of the wrong type fails the load.
#include <filesystem>
#include <optional>
#include <string>

namespace GameMain {

struct EntrySettings {
  std::string FtpUrl;
  std::string FtpConfig = "PackageConfig.json";
  // The public key that checks the package config's signature (hex).
  std::string PackagePublicKey;
  bool Enable_Log = false;
  // The lobby address in place of the game config's, when set.
  std::optional<std::string> LobbyIp;
  std::optional<std::string> LobbyPort;
  float GameSpeed = 1.0f;
  bool RunInBackground = true;
  bool NeverSleep = true;

  // Throws std::runtime_error naming the file and the key that is wrong.
  static EntrySettings Load(const std::filesystem::path& file);
  static EntrySettings Parse(const std::string& text, const std::string& where);
};

}  // namespace GameMain
